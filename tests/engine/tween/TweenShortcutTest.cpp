/*
 * Steps a headless host frame by frame and checks what tweens do to transforms, a coloured
 * component and plain variables. The fixture owns the host, creates the scene objects and puts
 * their values back to a known start, on which the expected numbers depend. One table-driven test
 * runs the shortcuts through the same timeline: reset, make, check one frame early, check the end.
 * The remaining tests cover when start values are read, axes shared between tweens, rotation
 * modes, relative and speed-based tweens, unscaled time and missing targets. Tweens advance only
 * while the host is stepped, so frame counts decide the results.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/tween/TweenColorTargets.h"
#include "engine/tween/Tweens.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// A component with a colour, standing in for renderers and UI graphics.
class Tinted : public Component {
  ENGINE_TYPE(Tinted, Component)
 public:
  Color color = Color::White();
};

// Packs the components unchanged into a Vector4, so rotations can share one read signature and one
// comparison with positions, scales and colours.
Vector4 Q(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
// Transforms keep rotations normalised, so that is the exact end value they can hold.
Vector4 Stored(Quaternion q) { return Q(q.Normalized()); }

// Used with a small tolerance to tell that a value has not arrived yet; end values go through
// ExpectExactly instead.
float Difference(const Vector4& a, const Vector4& b) { return Vector4::Distance(a, b); }

// Compares without tolerance, so an end value that is interpolated and off by one rounding step
// fails. Checking component by component makes the failure message name the axis that differs.
void ExpectExactly(const Vector4& actual, const Vector4& expected) {
  EXPECT_EQ(actual.x, expected.x);
  EXPECT_EQ(actual.y, expected.y);
  EXPECT_EQ(actual.z, expected.z);
  EXPECT_EQ(actual.w, expected.w);
}

class TweenShortcuts : public ::testing::Test {
 protected:
  TweenShortcuts() {
    // Gives ToColor and Fade a way to read and write this component's colour. The fixture is
    // constructed anew for each test, so the registration is repeated and has to bear that.
    TweenColorTargets::Register<Tinted>([](Tinted& t) { return t.color; },
                                        [](Tinted& t, const Color& c) { t.color = c; });
    // The offset and scale make the child's world and local positions differ: local x 0.5 is world
    // x 10 + 2 * 0.5 = 11. A Move that wrote its world target as a local position would therefore
    // miss it.
    parent->SetPosition({10.0f, 0.0f, 0.0f});
    parent->SetLocalScale({2.0f, 2.0f, 2.0f});
    ResetValues();
  }
  // Restores whatever a table case may change. It runs in the constructor and again before each
  // case; the parent is left out because no test moves it after construction.
  void ResetValues() {
    object->SetLocalPosition({0.5f, 0.25f, -1.0f});
    object->SetLocalRotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
    object->SetLocalScale({1.0f, 1.0f, 1.0f});
    root->SetPosition(Vector3::Zero());
    root->SetRotation(Quaternion::Identity());
    tinted->color = Color::White();
    number = 2.0f;
    vector2 = {1.0f, 1.0f};
    vector3 = {1.0f, 1.0f, 1.0f};
    color = Color::Black();
  }
  // Members initialise in declaration order, so the host already exists when the initialisers
  // below create scene objects.
  HeadlessHost host;  // 60 frames per second
  Transform* parent = SceneObject::Create("parent")->GetTransform();
  Transform* object = SceneObject::Create("object", parent)->GetTransform();
  Transform* root = SceneObject::Create("root")->GetTransform();
  Tinted* tinted = SceneObject::Create("tinted")->AddComponent<Tinted>();
  float number = 2.0f;
  Vector2 vector2{1.0f, 1.0f};
  Vector3 vector3{1.0f, 1.0f, 1.0f};
  Color color = Color::Black();
};

// One row of the table. The tween is made through a function so that it starts only after the
// values are reset, and results are widened to Vector4 so one loop can compare floats, vectors,
// colours and rotations.
struct ShortcutCase {
  std::string name;
  std::function<Tween()> make;
  std::function<Vector4()> read;
  Vector4 expected;
};

// A duration of 0.5 s is 30 frames at 60 frames per second. Each case is checked after 29 frames,
// after the 30th, and again five frames later.
TEST_F(TweenShortcuts, EveryShortcutLandsExactlyOnItsEndValueAtItsDuration) {
  // Expected values include the components a shortcut must leave alone: LocalMoveX to 2 expects
  // (2, 0.25, -1), where 0.25 and -1 come from ResetValues. Changing a reset value means changing
  // these rows too.
  const std::vector<ShortcutCase> cases = {
      {"Move", [&] { return Tweens::Move(object, {1, 2, 3}, 0.5f); }, [&] { return Vector4(object->Position()); },
       Vector4(Vector3(1, 2, 3))},
      {"MoveX", [&] { return Tweens::MoveX(root, 4.0f, 0.5f); }, [&] { return Vector4(root->Position()); },
       Vector4(Vector3(4, 0, 0))},
      {"MoveY", [&] { return Tweens::MoveY(root, -4.0f, 0.5f); }, [&] { return Vector4(root->Position()); },
       Vector4(Vector3(0, -4, 0))},
      {"MoveZ", [&] { return Tweens::MoveZ(root, 7.0f, 0.5f); }, [&] { return Vector4(root->Position()); },
       Vector4(Vector3(0, 0, 7))},
      {"LocalMove", [&] { return Tweens::LocalMove(object, {3, 0, 1}, 0.5f); },
       [&] { return Vector4(object->LocalPosition()); }, Vector4(Vector3(3, 0, 1))},
      {"LocalMoveX", [&] { return Tweens::LocalMoveX(object, 2.0f, 0.5f); },
       [&] { return Vector4(object->LocalPosition()); }, Vector4(Vector3(2, 0.25f, -1))},
      {"LocalMoveY", [&] { return Tweens::LocalMoveY(object, 2.0f, 0.5f); },
       [&] { return Vector4(object->LocalPosition()); }, Vector4(Vector3(0.5f, 2, -1))},
      {"LocalMoveZ", [&] { return Tweens::LocalMoveZ(object, 2.0f, 0.5f); },
       [&] { return Vector4(object->LocalPosition()); }, Vector4(Vector3(0.5f, 0.25f, 2))},
      {"Rotate fast", [&] { return Tweens::Rotate(root, Vector3(0, 90, 0), 0.5f); },
       [&] { return Q(root->Rotation()); }, Stored(Quaternion::Euler(0, 90, 0))},
      {"Rotate quaternion", [&] { return Tweens::Rotate(root, Quaternion::Euler(10, 20, 30), 0.5f); },
       [&] { return Q(root->Rotation()); }, Stored(Quaternion::Euler(10, 20, 30))},
      {"LocalRotate beyond 360",
       [&] { return Tweens::LocalRotate(object, Vector3(0, 0, 405), 0.5f, RotateMode::FastBeyond360); },
       [&] { return Q(object->LocalRotation()); }, Stored(Quaternion::Euler(0, 0, 405))},
      {"LocalRotate quaternion", [&] { return Tweens::LocalRotate(object, Quaternion::Euler(5, 0, 0), 0.5f); },
       [&] { return Q(object->LocalRotation()); }, Stored(Quaternion::Euler(5, 0, 0))},
      {"Scale", [&] { return Tweens::Scale(object, Vector3(2, 3, 4), 0.5f); },
       [&] { return Vector4(object->LocalScale()); }, Vector4(Vector3(2, 3, 4))},
      {"Scale uniform", [&] { return Tweens::Scale(object, 0.0f, 0.5f); }, [&] { return Vector4(object->LocalScale()); },
       Vector4(Vector3(0, 0, 0))},
      {"ScaleX", [&] { return Tweens::ScaleX(object, 3.0f, 0.5f); }, [&] { return Vector4(object->LocalScale()); },
       Vector4(Vector3(3, 1, 1))},
      {"ScaleY", [&] { return Tweens::ScaleY(object, 3.0f, 0.5f); }, [&] { return Vector4(object->LocalScale()); },
       Vector4(Vector3(1, 3, 1))},
      {"ScaleZ", [&] { return Tweens::ScaleZ(object, 3.0f, 0.5f); }, [&] { return Vector4(object->LocalScale()); },
       Vector4(Vector3(1, 1, 3))},
      {"To float", [&] { return Tweens::To([&] { return number; }, [&](float v) { number = v; }, 7.5f, 0.5f); },
       [&] { return Vector4(number, 0, 0, 0); }, Vector4(7.5f, 0, 0, 0)},
      {"To Vector2",
       [&] { return Tweens::To([&] { return vector2; }, [&](Vector2 v) { vector2 = v; }, Vector2(3, -3), 0.5f); },
       [&] { return Vector4(vector2); }, Vector4(Vector2(3, -3))},
      {"To Vector3",
       [&] { return Tweens::To([&] { return vector3; }, [&](Vector3 v) { vector3 = v; }, Vector3(0, 5, 9), 0.5f); },
       [&] { return Vector4(vector3); }, Vector4(Vector3(0, 5, 9))},
      {"To Color",
       [&] { return Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color(1, 0.5f, 0.25f, 0), 0.5f); },
       [&] { return Vector4(color); }, Vector4(1, 0.5f, 0.25f, 0)},
      {"ToAlpha", [&] { return Tweens::ToAlpha([&] { return color; }, [&](Color c) { color = c; }, 0.2f, 0.5f); },
       [&] { return Vector4(color); }, Vector4(0, 0, 0, 0.2f)},
      {"ToColor", [&] { return Tweens::ToColor(tinted, Color(0.1f, 0.2f, 0.3f, 0.4f), 0.5f); },
       [&] { return Vector4(tinted->color); }, Vector4(0.1f, 0.2f, 0.3f, 0.4f)},
      {"Fade", [&] { return Tweens::Fade(tinted, 0.0f, 0.5f); }, [&] { return Vector4(tinted->color); },
       Vector4(1, 1, 1, 0)},
  };
  for (const ShortcutCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases share their targets. Without this, MoveY would start from the x of 4 left by MoveX and
    // miss its expected (0, -4, 0).
    ResetValues();
    Tween tween = c.make();
    ASSERT_TRUE(tween.IsActive());
    // 29 / 60 is about 0.483 s, just short of the duration.
    host.StepFrames(29);
    EXPECT_TRUE(tween.IsPlaying());
    // Also catches a row whose expected value equals its start, which would pass the final check
    // without any movement.
    EXPECT_GT(Difference(c.read(), c.expected), 1e-6f) << "already at the end one frame early";
    host.StepFrames(1);
    ExpectExactly(c.read(), c.expected);
    EXPECT_FALSE(tween.IsActive()) << "completed tweens are killed";
    // Further frames must not write to the target again once the tween has completed.
    host.StepFrames(5);
    ExpectExactly(c.read(), c.expected);
  }
  // Completed tweens must also leave the active count, not merely report themselves inactive.
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenShortcuts, StartValuesAreReadWhenTheTweenFirstPlays) {
  Tweens::MoveX(root, 10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
  root->SetPosition({4.0f, 1.0f, 0.0f});  // moved after making the tween, before its delay ends
  // The delay uses up the first 0.5 s, leaving 0.5 s of a one-second linear move: 4 + (10 - 4) *
  // 0.5 = 7. A start captured when the tween was made would give 5.
  host.StepSeconds(1.0);
  EXPECT_NEAR(root->Position().x, 7.0f, 1e-4f);  // halfway from 4, not from 0
  // The y of 1 was also set after the tween was made, so a tween writing back an old whole
  // position would lose it.
  EXPECT_EQ(root->Position().y, 1.0f);
}

// Both tweens write the same position during the first half second. MoveX then runs on alone for
// another half second and must keep the y of 3 that MoveY left, so each has to change its own axis
// of the current position.
TEST_F(TweenShortcuts, OneAxisTweensLeaveTheOtherAxesToOtherTweens) {
  Tweens::MoveX(root, 2.0f, 1.0f);
  Tweens::MoveY(root, 3.0f, 0.5f);
  host.StepSeconds(1.0);
  EXPECT_EQ(root->Position().x, 2.0f);
  EXPECT_EQ(root->Position().y, 3.0f);
  EXPECT_EQ(root->Position().z, 0.0f);
}

TEST_F(TweenShortcuts, FastRotationTakesTheShortWayAndBeyond360TurnsAllTheWay) {
  root->SetRotation(Quaternion::Euler(0, 10, 0));
  // Interpolating the plain numbers from 10 to 350 would cover 340 degrees and stand at 180
  // halfway. The short way is 20 degrees through 0, so halfway is the identity.
  Tweens::Rotate(root, Vector3(0, 350, 0), 1.0f).SetEase(Ease::Linear);
  host.StepSeconds(0.5);
  EXPECT_NEAR(Quaternion::Angle(root->Rotation(), Quaternion::Identity()), 0.0f, 0.05f);  // via 0, not via 180

  Transform* spinner = SceneObject::Create("spinner")->GetTransform();
  // 720 degrees is the same orientation as the start, so a shortest-way tween would not turn at
  // all. Here the angle itself is interpolated: a quarter of the time gives 180 degrees, three
  // quarters give 540.
  Tweens::Rotate(spinner, Vector3(0, 0, 720), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  host.StepSeconds(0.25);
  EXPECT_NEAR(Quaternion::Angle(spinner->Rotation(), Quaternion::Euler(0, 0, 180)), 0.0f, 0.05f);
  // Angle compares orientations and not laps, so 540 degrees matches the same expected value as
  // 180.
  host.StepSeconds(0.5);
  EXPECT_NEAR(Quaternion::Angle(spinner->Rotation(), Quaternion::Euler(0, 0, 180)), 0.0f, 0.05f);  // 540
}

TEST_F(TweenShortcuts, AddedRotationsTurnFromTheStartAboutLocalOrWorldAxes) {
  Transform* coin = SceneObject::Create("coin")->GetTransform();
  coin->SetLocalRotation(Quaternion::Euler(90, 0, 0));  // local up now points along world z
  Tweens::LocalRotate(coin, Vector3(0, 720, 0), 1.0f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
  host.StepSeconds(0.25);  // 180 degrees about its own up
  // The added turn stands on the right of the start rotation, which applies it about the object's
  // own axes.
  const Quaternion expectedLocal = Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 180, 0);
  EXPECT_NEAR(Quaternion::Angle(coin->LocalRotation(), expectedLocal), 0.0f, 0.1f);
  // Runs past the end of the tween. 720 degrees is two whole turns, so the coin is back at its
  // start rotation.
  host.StepSeconds(1.0);
  EXPECT_NEAR(Quaternion::Angle(coin->LocalRotation(), Quaternion::Euler(90, 0, 0)), 0.0f, 0.01f);

  Transform* wheel = SceneObject::Create("wheel")->GetTransform();
  wheel->SetRotation(Quaternion::Euler(90, 0, 0));
  Tweens::Rotate(wheel, Vector3(0, 90, 0), 0.5f, RotateMode::WorldAxisAdd);
  host.StepSeconds(0.5);
  // Here the added turn stands on the left, which applies it about the world axes. Swapping the
  // factors would describe the LocalAxisAdd result instead.
  EXPECT_NEAR(Quaternion::Angle(wheel->Rotation(), Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0)), 0.0f,
              0.01f);
}

TEST_F(TweenShortcuts, LookAtFacesThePoint) {
  root->SetPosition({1, 0, 1});
  // The point minus the position is (0, 0, -6), so the forward direction must end as (0, 0, -1).
  Tweens::LookAt(root, {1, 0, -5}, 0.5f);
  host.StepSeconds(0.5);
  EXPECT_NEAR(root->Forward().z, -1.0f, 1e-5f);
  EXPECT_NEAR(root->Forward().x, 0.0f, 1e-5f);
}

TEST_F(TweenShortcuts, RelativeAndSpeedBasedTweens) {
  root->SetPosition({1, 1, 1});
  // The value becomes an offset from the start: x ends at 1 + 2 = 3, where an absolute move would
  // end at 2.
  Tween relative = Tweens::Move(root, {2, 0, 0}, 0.5f).SetRelative();
  host.StepSeconds(0.5);
  EXPECT_EQ(root->Position().x, 3.0f);
  EXPECT_FALSE(relative.IsActive());

  // 3 units at 2 units per second take 1.5 s.
  Tween speed = Tweens::MoveZ(root, 4.0f, 2.0f).SetSpeedBased().SetEase(Ease::Linear);
  // The duration follows from the distance, and the start value is read when the tween first
  // plays, so one frame is stepped before asking for it.
  host.StepFrames(1);
  EXPECT_FLOAT_EQ(speed.Duration(), 1.5f);
  // Takes off the frame already stepped, making 0.75 s in all. At 2 units per second z is then 1 +
  // 1.5 = 2.5.
  host.StepSeconds(0.75 - host.FrameTime());
  EXPECT_NEAR(root->Position().z, 2.5f, 1e-4f);
  // 1.5 s is 90 frames and 45 have passed. These 44 reach frame 89, and the single step after them
  // is the one that completes the tween.
  host.StepFrames(44);
  EXPECT_TRUE(speed.IsActive());
  host.StepFrames(1);
  EXPECT_EQ(root->Position().z, 4.0f);
  EXPECT_FALSE(speed.IsActive());
}

TEST_F(TweenShortcuts, UnscaledTweensKeepRunningWhileTimeIsStopped) {
  Time::SetTimeScale(0.0f);
  Tween scaled = Tweens::MoveX(root, 1.0f, 0.5f);
  Tween unscaled = Tweens::MoveY(root, 1.0f, 0.5f).SetUpdate(TweenUpdate::Unscaled);
  host.StepSeconds(0.5);
  EXPECT_EQ(root->Position().x, 0.0f);
  EXPECT_EQ(root->Position().y, 1.0f);
  // With scaled time standing still the tween makes no progress, yet it still counts as playing,
  // not as paused or finished.
  EXPECT_TRUE(scaled.IsPlaying());
  EXPECT_FALSE(unscaled.IsActive());
}

TEST_F(TweenShortcuts, MissingTargetsGiveInactiveHandlesAndAnError) {
  // Created before the calls below so that it receives the errors they log.
  test::LogCapture log;
  Tween move = Tweens::Move(nullptr, {1, 1, 1}, 1.0f);
  EXPECT_FALSE(move.IsActive());
  move.SetEase(Ease::InQuad).OnComplete([] {}).Kill();  // every call on it is harmless
  EXPECT_TRUE(log.Contains("Tweens.Move: no target"));
  EXPECT_FALSE(Tweens::ToColor(root, Color::Red(), 1.0f).IsActive());  // a transform has no colour
  EXPECT_TRUE(log.Contains("Transform has no colour to tween"));
}

}  // namespace
