/*
 * Builds scene objects from JSON text or by hand, steps a headless world and checks what the path
 * and tween components did to transforms, colours and callbacks. The fixture registers the types
 * first, because the JSON names components by type and Build has to find them. Tests then reach
 * the components through the returned roots, attach listeners where needed and count frames: at 60
 * frames per second a 0.5 second tween takes 30. End values are compared exactly, while midway
 * positions get a bound or a tolerance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/Component.h"
#include "engine/core/ReadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/serial/Json.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/tween/PathAnimation.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenColorTargets.h"
#include "engine/tween/Tweens.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Stands at the receiving end of an authored onCompleteCalls entry. Reflection publishes Arrived
// under its name so that JSON can refer to it as text, and the counter tells one call from
// repeated ones.
class Arrivals : public Component {
  ENGINE_TYPE(Arrivals, Component)
 public:
  int count = 0;
  void Arrived() { ++count; }
  static void Reflect(Fields<Arrivals>& f) { f.Method("Arrived", &Arrivals::Arrived); }
};

class Sprite : public Component {
  ENGINE_TYPE(Sprite, Component)
 public:
  Color tint = Color::White();
};

class TweenComponents : public ::testing::Test {
 protected:
  // gtest constructs the fixture anew for each test, so these registrations repeat within one
  // process. The host member is already constructed when this body runs.
  TweenComponents() {
    RegisterEngineTypes();
    TypeRegistry::Instance().Register<Arrivals>();
    TypeRegistry::Instance().Register<Sprite>();
    // The getter and setter pair is what lets a colour tween reach Sprite::tint without knowing
    // the Sprite type itself.
    TweenColorTargets::Register<Sprite>([](Sprite& s) { return s.tint; },
                                        [](Sprite& s, const Color& c) { s.tint = c; });
  }
  std::vector<SceneObject*> Build(const Json& objects) {
    World& world = host.GetWorld();
    ReadContext context("test scene");
    // The order matters: objects are built, the context is given the roots, deferred work runs
    // against them, and only then is the bracket ended. A read error fails the test but does not
    // stop it, as EXPECT_EQ still lets the roots be returned.
    engine::BuildBracket build;
    std::vector<SceneObject*> roots = ObjectBuilder::BuildAll(objects, context, nullptr);
    ObjectBuilder::UseRoots(context, roots);
    context.RunDeferred();
    build.End();
    EXPECT_EQ(context.ErrorCount(), 0);
    return roots;
  }

  HeadlessHost host;  // 60 frames per second
};

// Compares with == instead of a tolerance, because a finished tween must land on its end value and
// not merely close to it.
void ExpectExactly(Vector3 actual, Vector3 expected) {
  EXPECT_EQ(actual.x, expected.x);
  EXPECT_EQ(actual.y, expected.y);
  EXPECT_EQ(actual.z, expected.z);
}

TEST_F(TweenComponents, AreRegisteredForAuthoredData) {
  EXPECT_NE(TypeRegistry::Instance().Find("PathAnimation"), nullptr);
  EXPECT_NE(TypeRegistry::Instance().Find("TweenAnimation"), nullptr);
  // Authored data finds these fields by their text names, so renaming one would break scenes
  // without a compile error. The streamed name shows which lookup failed.
  for (const char* field : {"waypoints", "duration", "delay", "pathType", "pathMode", "pathResolution", "easeType",
                            "easeCurve", "loops", "autoPlay", "onCompleteCalls"}) {
    EXPECT_NE(PathAnimation::StaticType().FindField(field), nullptr) << field;
  }
  EXPECT_NE(PathAnimation::StaticType().FindMethod("PlayForward"), nullptr);
  EXPECT_NE(TweenAnimation::StaticType().FindMethod("Restart"), nullptr);
}

TEST_F(TweenComponents, AnAuthoredPathPlaysFromWhereTheObjectStandsAndReportsItsEnd) {
  const auto roots = Build(Json::parse(R"([
    {"name": "listener", "components": [{"type": "Arrivals"}]},
    {"name": "bee", "position": [0, 1, 0], "components": [{
      "type": "PathAnimation", "waypoints": [[2, 1, 0], [2, 3, 4]], "duration": 0.5, "pathType": 1,
      "easeType": 1, "lookAhead": 0.01,
      "onCompleteCalls": [{"target": "listener", "method": "Arrived"}]}]}
  ])"));
  auto* listener = roots[0]->GetComponent<Arrivals>();
  auto* path = roots[1]->GetComponent<PathAnimation>();
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->pathType, PathType::CatmullRom);
  int raised = 0;
  // Listens from code next to the authored call, so the end of the path is checked through both
  // routes.
  path->onComplete.Add([&] { ++raised; });

  // 15 frames are 0.25 seconds, half of the duration. The bee has moved but must not have reported
  // its end yet; the next 15 frames finish the path.
  host.StepFrames(15);
  EXPECT_GT(roots[1]->GetTransform()->Position().x, 1.0f);
  EXPECT_EQ(listener->count, 0);
  host.StepFrames(15);
  ExpectExactly(roots[1]->GetTransform()->Position(), {2, 3, 4});
  EXPECT_EQ(listener->count, 1);
  EXPECT_EQ(raised, 1);
}

TEST_F(TweenComponents, ACarrierRewindsAndPlaysItsPathForwardEveryTrip) {
  const auto roots = Build(Json::parse(R"([
    {"name": "carrier", "components": [{
      "type": "PathAnimation", "waypoints": [[3, 0, 0]], "duration": 0.5, "autoPlay": false}]}
  ])"));
  auto* path = roots[0]->GetComponent<PathAnimation>();
  Transform* transform = roots[0]->GetTransform();
  int trips = 0;
  path->onComplete.Add([&] { ++trips; });
  // Waits twice the path's duration, so a path that ignored autoPlay being false would have
  // reached x = 3 by now.
  host.StepSeconds(1.0);
  EXPECT_EQ(transform->Position().x, 0.0f) << "waits to be played";

  for (int trip = 1; trip <= 2; ++trip) {
    // After the first trip the tween rests at its end, so it is rewound to x = 0 before being
    // played forward again. The second pass shows that the same tween can be reused.
    path->Rewind();
    EXPECT_EQ(transform->Position().x, 0.0f);
    path->PlayForward();
    host.StepSeconds(0.5);
    EXPECT_EQ(transform->Position().x, 3.0f);
    EXPECT_EQ(trips, trip);
  }
  EXPECT_TRUE(path->GetTween().IsActive()) << "authored tweens are kept for the next trip";

  // Copies the handle first, since the component that path points to goes away with its object and
  // must not be used afterwards.
  const Tween tween = path->GetTween();
  Object::Destroy(roots[0]);
  host.StepFrames(1);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenComponents, ASpeedBasedPathIsRemadeWhenPlayedAfterItWasKilled) {
  SceneObject* walker = SceneObject::Create("walker");
  auto* path = walker->AddComponent<PathAnimation>();
  // The settings are written after AddComponent but before the first step, and the tween still
  // picks them up. The way is 4 units at 2 units per second, hence the 2 second step below.
  path->waypoints = {{0, 0, 4}};
  path->duration = 2.0f;  // units per second
  path->isSpeedBased = true;
  path->autoKill = true;
  path->easeType = Ease::Linear;
  host.StepSeconds(2.0);
  ExpectExactly(walker->GetTransform()->Position(), {0, 0, 4});
  EXPECT_FALSE(path->GetTween().IsActive());

  // Back at the origin the remade path is 4 units long again, so after 1 second at the same speed
  // z is 2.
  walker->GetTransform()->SetPosition(Vector3::Zero());
  path->Play();
  host.StepSeconds(1.0);
  EXPECT_NEAR(walker->GetTransform()->Position().z, 2.0f, 1e-4f);
}

TEST_F(TweenComponents, AnAuthoredScaleAnimationAndItsIdControl) {
  const auto roots = Build(Json::parse(R"([
    {"name": "bee", "scale": [1, 1, 1], "components": [{
      "type": "TweenAnimation", "animationType": 5, "endValueV3": [-1, 1, 1], "duration": 0.25,
      "delay": 0.25, "easeType": 6, "id": "flip"}]},
    {"name": "drop", "components": [{
      "type": "TweenAnimation", "animationType": 6, "endValueFloat": 2, "duration": 0.5, "id": "flip",
      "autoPlay": false}]}
  ])"));
  auto* flip = roots[0]->GetComponent<TweenAnimation>();
  int flipped = 0;
  flip->onComplete.Add([&] { ++flipped; });
  host.StepFrames(15);
  EXPECT_EQ(roots[0]->GetTransform()->LocalScale().x, 1.0f) << "still in its delay";
  host.StepFrames(15);
  EXPECT_EQ(roots[0]->GetTransform()->LocalScale().x, -1.0f);
  EXPECT_EQ(flipped, 1);
  EXPECT_EQ(roots[1]->GetTransform()->LocalScale().x, 1.0f) << "not autoplayed";

  // Both tweens share the id, including the one that was never played. The restarted flip runs its
  // delay again, 0.25 + 0.25 seconds, so it ends in the same 30 frames as the 0.5 second drop.
  EXPECT_EQ(TweenAnimation::RestartById("flip"), 2);
  EXPECT_EQ(roots[0]->GetTransform()->LocalScale().x, 1.0f);
  host.StepFrames(30);
  EXPECT_EQ(roots[0]->GetTransform()->LocalScale().x, -1.0f);
  EXPECT_EQ(roots[1]->GetTransform()->LocalScale().x, 2.0f);
  EXPECT_EQ(flipped, 2);

  flip->Restart();
  host.StepFrames(20);
  // Of these 20 frames 15 are delay, which leaves the flip a third of the way through. Only one
  // tween is counted because drop has already finished; the same holds for PlayById below.
  EXPECT_EQ(TweenAnimation::PauseById("flip"), 1);
  const float paused = roots[0]->GetTransform()->LocalScale().x;
  host.StepFrames(30);
  EXPECT_EQ(roots[0]->GetTransform()->LocalScale().x, paused);
  EXPECT_EQ(TweenAnimation::PlayById("flip"), 1);
  host.StepFrames(30);
  EXPECT_EQ(roots[0]->GetTransform()->LocalScale().x, -1.0f);
}

TEST_F(TweenComponents, AuthoredFadesReachTheRegisteredColour) {
  const auto roots = Build(Json::parse(R"([
    {"name": "cloud", "components": [
      {"type": "Sprite"},
      {"type": "TweenAnimation", "animationType": 14, "endValueFloat": 0.25, "duration": 0.5}]},
    {"name": "bare", "components": [{"type": "TweenAnimation", "animationType": 13, "duration": 0.5}]}
  ])"));
  // The capture starts after Build, so the message about the object without a colour component has
  // to come from the stepping. The fade on the other object still completes, changing alpha and
  // leaving red alone.
  test::LogCapture log;
  host.StepFrames(30);
  const Color tint = roots[0]->GetComponent<Sprite>()->tint;
  EXPECT_EQ(tint.a, 0.25f);
  EXPECT_EQ(tint.r, 1.0f);
  EXPECT_TRUE(log.Contains("no component with a colour to tween"));
}

}  // namespace
