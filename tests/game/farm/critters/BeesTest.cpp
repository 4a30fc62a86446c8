/*
 * Sends honey bees to flowers and ambient bees along random paths, and checks the moments at which
 * things happen. The fixture builds bees, flowers and paths with fixed durations, so expected
 * times are sums of them: 1 s out, 0.3 s for the honey drop, 1 s back, 0.2 s for the flip at home.
 * The flower input and the comb record calls made to them by name. Managers pick a free bee for a
 * flower or a path for an ambient bee. Game time passes only while the host is stepped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Clock.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/tween/PathAnimation.h"
#include "engine/tween/TweenAnimation.h"
#include "game/farm/critters/BeeController.h"
#include "game/farm/critters/BeeManager.h"
#include "game/farm/critters/BeePath.h"
#include "game/farm/critters/BeeWorld.h"
#include "game/farm/critters/RandomBeeController.h"
#include "game/farm/critters/RandomBeeManager.h"
#include "game/foundation/machines/BaseInput.h"

using namespace farm;
using farm::test_support::SoundWorld;

namespace {

// The flower's input as the bee sees it: finished by name.
class FlowerInput : public BaseInput {
  ENGINE_TYPE(FlowerInput, BaseInput)

 public:
  // The bee reaches this method through the published name, so the string has to stay as the bee
  // calls it.
  static void Reflect(engine::Fields<FlowerInput>& f) { f.Method("Finish", &FlowerInput::Finish); }
  void Finish() {
    ++finishes;
    // Noting the game time lets a test measure when the flower was finished, not merely that it
    // was.
    finishedAt = engine::Time::time();
  }
  bool IsBehaviour() const override { return false; }
  int finishes = 0;
  float finishedAt = -1.0f;
};

// What the scene binds to a bee's return home.
class CombRecorder : public engine::Component {
  ENGINE_TYPE(CombRecorder, engine::Component)

 public:
  // HoneyBee binds this very string to the end of the homeward flip, so the two must be changed
  // together.
  static void Reflect(engine::Fields<CombRecorder>& f) { f.Method("IncreaseFrame", &CombRecorder::IncreaseFrame); }
  void IncreaseFrame() { ++deliveries; }
  bool IsBehaviour() const override { return false; }
  int deliveries = 0;
};

// Autoplay is off, so a path waits until a bee uses it, and the linear ease keeps progress in step
// with time: after half the duration, half the way is done.
engine::PathAnimation* Path(const std::string& name, std::vector<engine::Vector3> waypoints, float duration,
                            engine::Transform* parent = nullptr) {
  auto* path = engine::SceneObject::Create(name, parent)->AddComponent<engine::PathAnimation>();
  path->waypoints = std::move(waypoints);
  path->duration = duration;
  path->autoPlay = false;
  path->easeType = engine::Ease::Linear;
  return path;
}

// Shared by the bees' starting place and the end of the way back, so a second flight starts where
// the first did and takes as long.
const engine::Vector3 kHome{-4, 4, 0};

// Honey bees at home beside a comb, flowers with one-second paths out and back, ambient bees.
class Bees : public ::testing::Test, public SoundWorld {
 protected:
  Bees() : SoundWorld({"Bees", "BeesAngry"}) {
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<FlowerInput>();
    registry.Register<CombRecorder>();
    comb = engine::SceneObject::Create("Comb")->AddComponent<CombRecorder>();
  }

  // Builds a bee with its three tweens on child objects, none of which plays by itself. A
  // container makes the bee a child that a BeeManager can gather; nullptr leaves it on its own.
  BeeController* HoneyBee(const std::string& name, engine::Transform* container) {
    auto* object = engine::SceneObject::Create(name, container);
    object->GetTransform()->SetPosition(kHome);
    auto tween = [object](const std::string& child, engine::TweenAnimationType type) {
      auto* t = engine::SceneObject::Create(child, object->GetTransform())->AddComponent<engine::TweenAnimation>();
      t->animationType = type;
      t->autoPlay = false;
      return t;
    };
    auto* bee = object->AddComponent<BeeController>();
    bee->flipToBack = tween("FlipToBack", engine::TweenAnimationType::Scale);
    // Mirroring x turns the bee round for the way back, and the other flip brings it to 1 again.
    bee->flipToBack->endValueV3 = {-1, 1, 1};
    bee->flipToBack->duration = 0.2f;
    bee->flipToNormal = tween("FlipToNormal", engine::TweenAnimationType::Scale);
    bee->flipToNormal->endValueV3 = {1, 1, 1};
    bee->flipToNormal->duration = 0.2f;
    // Binds the comb by object and method name, as a scene would: when the flip at home completes,
    // the delivery is counted.
    bee->flipToNormal->onCompleteCalls.push_back({engine::Ref<engine::SceneObject>(comb->GetSceneObject()), "IncreaseFrame"});
    bee->beeHoneyTween = tween("Honey", engine::TweenAnimationType::UniformScale);
    bee->beeHoneyTween->endValueFloat = 1.0f;
    bee->beeHoneyTween->duration = 0.3f;
    // Bees wait switched off and FlyToFlower switches them on, so this comes last, after the
    // setup.
    object->SetActive(false);
    return bee;
  }

  // Gives the flower a way out that ends at it and a way back that lists home first, each lasting
  // one second. The input sits on the same object, where InputOf looks for it.
  BeePath* Flower(const std::string& name, engine::Vector3 at) {
    auto* object = engine::SceneObject::Create(name);
    object->GetTransform()->SetPosition(at);
    auto* flower = object->AddComponent<BeePath>();
    flower->path = Path(name + " out", {at}, 1.0f, object->GetTransform());
    flower->pathBack = Path(name + " back", {kHome, at}, 1.0f, object->GetTransform());
    flower->honeyFlowerInput = engine::Ref<BaseInput>(object->AddComponent<FlowerInput>());
    return flower;
  }

  static FlowerInput* InputOf(BeePath* flower) { return flower->GetComponent<FlowerInput>(); }

  // Steps until `done` or `seconds` pass; the time it took, or none.
  std::optional<float> TimeUntil(const std::function<bool()>& done, float seconds) {
    // Measured on the game clock, so the result does not depend on how fast the test runs. It is
    // exact to about one frame of 0.02 s.
    const float start = engine::Time::time();
    if (!host.StepUntil(done, seconds)) return std::nullopt;
    return engine::Time::time() - start;
  }

  CombRecorder* comb = nullptr;
};

// Flies the same bee twice to show that a finished flight leaves it ready for another; the counts
// are therefore compared with the flight number.
TEST_F(Bees, AHoneyBeeFetchesTheNectarAndComesHomeToTheComb) {
  BeeController* bee = HoneyBee("Bee", nullptr);
  BeePath* flower = Flower("Flower", {2, -3, 0});
  for (int flight = 1; flight <= 2; ++flight) {
    SCOPED_TRACE("flight " + std::to_string(flight));
    bee->FlyToFlower(flower);
    EXPECT_TRUE(bee->IsFlying());
    EXPECT_TRUE(bee->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Playing(), std::vector<std::string>{"Bees"});
    bee->FlyToFlower(flower);  // already on its way: ignored
    // At 0.9 s the bee is still short of the flower, which it reaches at 1.0 s.
    host.StepSeconds(0.9);
    EXPECT_EQ(InputOf(flower)->finishes, flight - 1);
    // At the flower, the drop shows; once it has grown the flower is finished, once per flight.
    host.StepSeconds(0.5);
    EXPECT_EQ(InputOf(flower)->finishes, flight);
    EXPECT_TRUE(bee->beeHoneyTween->GetSceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(bee->GetTransform()->LocalScale().x, -1.0f) << "turned round for the way back";
    EXPECT_EQ(comb->deliveries, flight - 1);
    // This makes 2.4 s. The way back ends at 2.0 s and the flip at 2.2 s, and it is the flip that
    // reports the delivery.
    host.StepSeconds(1.0);
    EXPECT_EQ(comb->deliveries, flight) << "the comb hears of the bee's return";
    EXPECT_FALSE(bee->IsFlying());
    EXPECT_FLOAT_EQ(bee->GetTransform()->LocalScale().x, 1.0f) << "flipped back at home";
    EXPECT_FALSE(bee->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(bee->beeHoneyTween->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(bee->followTransform);
    EXPECT_LT(engine::Vector3::Distance(bee->GetTransform()->Position(), kHome), 1e-3f);
  }
  EXPECT_EQ(InputOf(flower)->finishes, 2);
  // Gives the destroyed follow object time to leave the scene before it is searched for by name.
  host.StepFrames(2);
  EXPECT_EQ(engine::ObjectFinder::Find("beePath"), nullptr) << "each flight's follow object is gone";
}

TEST_F(Bees, ATappedHoneyBeeShakesForASecondAndKeepsItsRemainingFlightTime) {
  struct Case {
    std::string name;
    std::optional<float> tapAt;
    float finishedAt;  // out 1 s, then the 0.3 s drop
  };
  // Tapped at 0.4 s, the bee shakes until 1.4 s, needs the 0.6 s of flight it had left and then
  // 0.3 s for the drop, which makes 2.3 s.
  const std::vector<Case> cases = {{"untapped", std::nullopt, 1.3f}, {"tapped on the way", 0.4f, 2.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BeeController* bee = HoneyBee("Bee " + c.name, nullptr);
    BeePath* flower = Flower("Flower " + c.name, {2, -3, 0});
    const float start = engine::Time::time();
    bee->FlyToFlower(flower);
    if (c.tapAt) {
      host.StepSeconds(*c.tapAt);
      bee->TapBee();
      EXPECT_TRUE(bee->isTaping);
      EXPECT_EQ(Playing(), std::vector<std::string>{"BeesAngry"});
      // The position is taken after the tap. At 0.9 s into the one-second shake it must still be
      // exactly the same.
      const engine::Vector3 held = bee->followTransform->Position();
      bee->TapBee();  // already shaking: ignored
      host.StepSeconds(0.9);
      EXPECT_EQ(bee->followTransform->Position(), held) << "the flight waits while the bee shakes";
    }
    ASSERT_TRUE(host.StepUntil([&] { return InputOf(flower)->finishes == 1; }, 5.0));
    EXPECT_NEAR(InputOf(flower)->finishedAt - start, c.finishedAt, 0.05f);
    EXPECT_FALSE(bee->isTaping);
    // Lets this bee get home before the next case, so that its flight and sounds do not run into
    // the next one.
    host.StepSeconds(2.0);
  }
}

// One honey bee faces two flowers, so the second has to wait. The ambient bee is there because a
// flower's call also sends out one of those, three seconds later.
TEST_F(Bees, AFlowerReadyWhileEveryBeeFliesWaitsForTheNextFreeOneLookedForEachSecond) {
  auto* container = engine::SceneObject::Create("Bees");
  BeeController* bee = HoneyBee("Bee", container->GetTransform());
  auto* ambientObject = engine::SceneObject::Create("Ambient");
  auto* ambient = ambientObject->AddComponent<RandomBeeController>();
  auto* ambientBees = engine::SceneObject::Create("AmbientBees")->AddComponent<RandomBeeManager>();
  ambientBees->paths.emplace_back(Path("Round", {{0, 4, 0}, {4, 4, 0}}, 10.0f));
  ambientBees->randomBeeControllers.emplace_back(ambient);
  ambient->randomBeeManager = ambientBees;
  // Added after the bee has become a child of the container: the next check finds the bee gathered
  // with no frame stepped in between.
  auto* manager = container->AddComponent<BeeManager>();
  manager->randomBeeManager = ambientBees;
  ASSERT_EQ(manager->bees.size(), 1u) << "switched-off bees are the manager's too";
  BeePath* first = Flower("First", {2, -3, 0});
  BeePath* second = Flower("Second", {0, -3, 0});

  manager->FlyToFlower(first);
  manager->FlyToFlower(second);
  EXPECT_EQ(bee->beePath.Get(), first);
  // Home and free at 2.2 s; the second flower's search looks again at 3 s.
  host.StepSeconds(2.9);
  EXPECT_FALSE(bee->IsFlying());
  EXPECT_FALSE(ambient->IsFlying());
  host.StepSeconds(0.2);
  EXPECT_TRUE(bee->IsFlying());
  EXPECT_EQ(bee->beePath.Get(), second);
  EXPECT_TRUE(ambient->IsFlying()) << "one more ambient bee 3 s after a flower called";
}

// The times fall into three phases: on the way out, while the drop grows (1.0 to 1.3 s), and
// during the flip at home (2.0 to 2.2 s). In each a step is pending that would call the flower or
// the comb.
TEST_F(Bees, ABeeGoneMidFlightLeavesNothingBehindToRun) {
  for (float goneAt : {0.5f, 1.1f, 2.1f}) {
    SCOPED_TRACE(goneAt);
    BeeController* bee = HoneyBee("Bee", nullptr);
    BeePath* flower = Flower("Flower", {2, -3, 0});
    bee->FlyToFlower(flower);
    host.StepSeconds(goneAt);
    // The counts are noted just before the bee goes, since the comb is shared by the rounds and
    // the latest round has finished its flower by then.
    const int finishes = InputOf(flower)->finishes;
    const int deliveries = comb->deliveries;
    engine::Object::Destroy(bee->GetSceneObject());
    host.StepSeconds(3.0);
    EXPECT_EQ(InputOf(flower)->finishes, finishes);
    EXPECT_EQ(comb->deliveries, deliveries);
    engine::Object::Destroy(flower->GetSceneObject());
    host.StepFrames(1);
  }
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Warning), 0);
}

// The start height is a lower limit in local space: -2 is raised to 1, while 3 stays. The other
// two coordinates are left alone.
TEST_F(Bees, TheManagerLiftsBeesBelowTheirStartHeight) {
  auto* container = engine::SceneObject::Create("Bees");
  BeeController* low = HoneyBee("Low", container->GetTransform());
  BeeController* high = HoneyBee("High", container->GetTransform());
  low->GetTransform()->SetLocalPosition({1, -2, 0});
  high->GetTransform()->SetLocalPosition({2, 3, 0});
  auto* manager = container->AddComponent<BeeManager>();
  manager->initPositionY = 1.0f;
  manager->ResetInitPosition();
  EXPECT_EQ(low->GetTransform()->LocalPosition(), engine::Vector3(1, 1, 0));
  EXPECT_EQ(high->GetTransform()->LocalPosition(), engine::Vector3(2, 3, 0));
}

TEST_F(Bees, AnAmbientBeeCalledHomeFliesThereInHalfTheDistanceButAtLeastTwoSeconds) {
  struct Case {
    float distance;
    float seconds;
  };
  // Half of 10 units gives 5 s. Half of 2 would give 1 s, which is raised to the minimum of 2 s.
  for (const Case& c : {Case{10.0f, 5.0f}, Case{2.0f, 2.0f}}) {
    SCOPED_TRACE(std::to_string(c.distance) + " units");
    auto* object = engine::SceneObject::Create("Ambient");
    auto* bee = object->AddComponent<RandomBeeController>();
    const engine::Vector3 home{c.distance, 0, 0};
    // Home is the first waypoint. The 30 s duration means the bee has hardly left the origin after
    // 0.1 s, so its distance from home is still about c.distance.
    engine::PathAnimation* path = Path("Way", {home, {0, 3, 0}, {0, 0, 0}}, 30.0f);
    bee->FlyToPath(path);
    host.StepSeconds(0.1);
    bee->FlyToHome();
    EXPECT_EQ(Playing(), std::vector<std::string>{"BeesAngry"});
    // Stepping through the shake first keeps its second out of the time measured below.
    host.StepSeconds(1.0);  // the angry shake
    auto atHome = [&] { return engine::Vector3::Distance(object->GetTransform()->Position(), home) < 0.05f; };
    // Being close to home is not enough, as the bee passes within 0.05 before its flight has
    // ended; both conditions together mark the arrival.
    std::optional<float> took = TimeUntil([&] { return atHome() && !bee->IsFlying(); }, 10.0f);
    ASSERT_TRUE(took);
    EXPECT_NEAR(*took, c.seconds, 0.1f);
    EXPECT_FALSE(bee->isFlyingToHome);
    EXPECT_FALSE(bee->path) << "home is where it waits for the next FlyBee";
    host.StepSeconds(1.0);
    EXPECT_TRUE(atHome());
    engine::Object::Destroy(object);
    host.StepFrames(1);
  }
}

// Home comes from a path the bee has flown. Without one the call changes nothing, and not even the
// angry sound is played.
TEST_F(Bees, AnAmbientBeeThatNeverFlewHasNoHomeToGoTo) {
  auto* object = engine::SceneObject::Create("Ambient");
  object->GetTransform()->SetPosition({1, 2, 0});
  auto* bee = object->AddComponent<RandomBeeController>();
  bee->FlyToHome();
  EXPECT_FALSE(bee->IsFlying());
  EXPECT_FALSE(bee->isFlyingToHome);
  EXPECT_TRUE(Playing().empty());
  // Three seconds would cover the one-second shake and the shortest flight home, so a call that
  // took effect late would have moved the bee.
  host.StepSeconds(3.0);
  EXPECT_EQ(object->GetTransform()->Position(), engine::Vector3(1, 2, 0));
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Warning), 0);
}

// The manager has a single path, so its random choice can have one outcome and the test stays
// repeatable.
TEST_F(Bees, AnAmbientBeeFliesFromOneRandomPathToTheNextFacingItsWay) {
  auto* object = engine::SceneObject::Create("Ambient");
  auto* bee = object->AddComponent<RandomBeeController>();
  auto* manager = engine::SceneObject::Create("AmbientBees")->AddComponent<RandomBeeManager>();
  manager->paths.emplace_back(Path("Right", {{4, 0, 0}}, 1.0f));
  manager->randomBeeControllers.emplace_back(bee);
  bee->randomBeeManager = manager;
  manager->FlyBee();
  ASSERT_TRUE(bee->IsFlying());
  host.StepSeconds(0.5);
  EXPECT_LT(object->GetTransform()->LocalScale().x, 0.0f) << "moving right faces right";
  engine::PathAnimation* first = bee->path.Get();
  // At 1.1 s the one-second path is over, and the bee has taken its next one without another call
  // to the manager.
  host.StepSeconds(0.6);
  EXPECT_TRUE(bee->IsFlying()) << "off again on a new path";
  EXPECT_EQ(bee->path.Get(), first);
  manager->FlyBee();  // every ambient bee flies: nothing to send
  EXPECT_EQ(bee->followTransform->GetSceneObject()->Name(), "randomBee") << "one follow object, kept";
}

}  // namespace
