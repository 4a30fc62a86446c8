/*
 * Follows a decoration from its first appearance to the builder carrying it off, in a headless
 * world stepped at 50 frames per second. The fixture writes a view template into a temporary
 * resource directory, builds the builder, the spot and the path in code, and sends touches through
 * a scripted device. The stored record decides whether a view appears, a tap starts the walk, and
 * the grab puts the view in the hand and saves the record. Types are registered before the host
 * exists, and a record that should matter is set before the spawner starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/animation/RecordingAnimal.h"
#include "game/foundation/animation/AnimalHandAttachPoint.h"
#include "game/foundation/economy/CollectibleManager.h"
#include "game/foundation/economy/CollectibleSpawner.h"
#include "game/foundation/economy/CollectibleVisualizer.h"
#include "game/foundation/economy/CollectionDataManager.h"
#include "game/foundation/economy/CollectionDataStorage.h"
#include "game/foundation/shell/FarmLoader.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/input/QZRaycastCamera.h"
#include "toolkit/input/QZRaycastReceiver.h"

using namespace engine;
using farm::AnimalAnimationType;
using farm::CollectibleSpawner;
using farm::CollectibleType;
using farm::CollectionDataManager;

namespace {

// The order counts: it is the order of the template's references, and entry i labels stored record
// i in the traces, whose collectibleType must be i.
constexpr const char* kKinds[] = {"Weathervane", "Scarecrow", "SmallWindmill", "SunflowerField",
                                  "WishingWell", "FarmSign", "PartyFlags", "Rooster"};

// Stands in for the rooster's brain: it answers the message the spawner sends.
class FakeRoosterBrain : public Component {
  ENGINE_TYPE(FakeRoosterBrain, Component)

 public:
  // Registering the method under its name is what lets it be reached by a message that carries
  // only that name.
  static void Reflect(Fields<FakeRoosterBrain>& f) { f.Method("InitializeBrain", &FakeRoosterBrain::InitializeBrain); }
  void InitializeBrain() { ++started; }
  bool IsBehaviour() const override { return false; }
  // A count rather than a flag, so that a second start would be noticed as well.
  int started = 0;
};

// A camera at z = -10 with touches from a scripted device, the view template with eight
// tappable decorations, the builder at x = -10 with a hand, and a spawner at the origin whose
// builder walks in through x = -5 to x = -1. The spot is tappable itself only when it is the
// touch target.
class Spawner : public ::testing::Test {
 protected:
  // Config() runs while host is being initialized, so it may use only members declared above host.
  // The device is declared below it and is therefore handed to Input in the body, when all members
  // exist.
  Spawner() : host(Config(), 50.0) {
    Input::SetDevice(device);
    MainCamera();
  }

  // Static, so a scene's build function can call it without holding the fixture; both scenes of
  // the page turn test build their own camera this way.
  static void MainCamera() {
    SceneObject* camera = SceneObject::Create("Main Camera");
    camera->SetTag(Camera::kMainCameraTag);
    camera->GetTransform()->SetPosition({0, 0, -10});
    camera->AddComponent<Camera>();
    camera->AddComponent<QZCommon::QZRaycastCamera>();
  }

  // Registers the types first, since the template refers to components by type name. The loop then
  // builds two comma-separated lists in the order of kKinds: references such as
  // "CollectibleVisualizer/Weathervane" and the child objects they point to. Resources and saved
  // data get separate temporary directories.
  WorldConfig Config() {
    RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    farm::RegisterFoundationTypes();
    TypeRegistry::Instance().Register<FakeRoosterBrain>();
    std::string refs, children;
    for (int i = 0; i < 8; ++i) {
      const std::string name = kKinds[i];
      refs += (i ? ", " : "") + std::string(R"({"ref": "CollectibleVisualizer/)") + name + "\"}";
      children += (i ? ", " : "") + std::string(R"({"name": ")") + name +
                  R"(", "components": [{"type": "BoxCollider", "size": [2, 2, 2]}, {"type": "QZRaycastReceiver"}]})";
    }
    dir.Write("Collectibles/CollectibleVisualizer.json",
              R"({"template": {"name": "CollectibleVisualizer", "components": [{"type": "CollectibleVisualizer", "collectibles": [)" +
                  refs + R"(]}], "children": [)" + children + "]}}");
    WorldConfig config;
    config.resourcesOverlay = dir.Path();
    config.dataDir = data.Path();
    return config;
  }

  // Steps one frame after building, so the spawner has started and decided about its view when the
  // test gets it.
  CollectibleSpawner* MakeSpawner(CollectibleType type, bool inputOnVisualizer = true) {
    CollectibleSpawner* spawner = BuildSpawner(type, inputOnVisualizer);
    host.StepFrames(1);
    return spawner;
  }

  // Does not step the host, so it can also run inside a scene's build function. AddComponent comes
  // before the fields are set, but all of them, the path included, are filled in before End closes
  // the bracket.
  CollectibleSpawner* BuildSpawner(CollectibleType type, bool inputOnVisualizer) {
    BuildBracket build;
    SceneObject* builder = SceneObject::Create("Mumbo");
    builder->GetTransform()->SetPosition({-10, 0, 0});
    mumbo = builder->AddComponent<farm::test_support::RecordingAnimal>();
    // No spawner field is pointed at the hand. It sits two levels below the builder, and the view
    // is expected to end up there all the same.
    SceneObject* arm = SceneObject::Create("Arm", builder->GetTransform());
    arm->GetTransform()->SetLocalPosition({0, 1, 0});
    hand = SceneObject::Create("Hand", arm->GetTransform())->AddComponent<farm::AnimalHandAttachPoint>();

    SceneObject* spot = SceneObject::Create("Spot");
    if (!inputOnVisualizer) {
      spot->AddComponent<BoxCollider>()->size = {2, 2, 2};
      spot->AddComponent<QZCommon::QZRaycastReceiver>();
    }
    // The brain is there for every kind of decoration, so a test can also check that it was left
    // asleep.
    brain = SceneObject::Create("Rooster", spot->GetTransform())->AddComponent<FakeRoosterBrain>();
    auto* spawner = spot->AddComponent<CollectibleSpawner>();
    spawner->collectibleType = type;
    spawner->isInputOnVisualizer = inputOnVisualizer;
    spawner->spawnPoint = SceneObject::Create("SpawnPoint", spot->GetTransform())->GetTransform();
    spawner->mumbo = builder->GetTransform();
    spawner->mumboVisualizer = mumbo;
    for (float x : {-5.0f, -1.0f}) {
      Transform* point = SceneObject::Create("Waypoint")->GetTransform();
      point->SetPosition({x, 0, 0});
      spawner->walkInPath.push_back(Ref<Transform>(point));
    }
    build.End();
    return spawner;
  }

  // A finger down and up on the screen point of the origin.
  void TapTheSpot() {
    // Projecting the origin gives the touch point from the camera itself, with no fixed pixel
    // position to keep in step with the screen size.
    const Vector3 screen = Camera::Main()->WorldToScreenPoint({0, 0, 0});
    device->Tap({screen.x, screen.y});
    host.StepFrames(3);
  }

  // Both directories stand above host because Config() needs their paths; they also outlive it, as
  // members are destroyed in reverse order.
  test::TempDir dir;
  test::TempDir data;
  HeadlessHost host;
  std::shared_ptr<ScriptedInputDevice> device = std::make_shared<ScriptedInputDevice>();
  test::LogCapture log;
  farm::test_support::RecordingAnimal* mumbo = nullptr;
  farm::AnimalHandAttachPoint* hand = nullptr;
  FakeRoosterBrain* brain = nullptr;
};

TEST_F(Spawner, TheBuilderFetchesATappedDecorationAndItIsSavedAsCollectedAtItsIndexAlone) {
  CollectibleSpawner* spawner = MakeSpawner(CollectibleType::FarmSign);
  ASSERT_TRUE(spawner->visualizer);
  farm::CollectibleVisualizer* view = spawner->visualizer.Get();
  EXPECT_EQ(view->GetTransform()->Parent(), spawner->spawnPoint.Get());
  ASSERT_NE(view->ActiveCollectable(), nullptr);
  EXPECT_EQ(view->ActiveCollectable()->Name(), "FarmSign");
  for (auto& child : view->collectibles) EXPECT_EQ(child->ActiveSelf(), child.Get() == view->ActiveCollectable());
  // It grows in over a second.
  host.StepSeconds(0.5);
  // Half way through the growth the scale must lie strictly between 0 and 1; at 1.05 s in all it
  // must be exactly one.
  EXPECT_GT(view->GetTransform()->LocalScale().x, 0.0f);
  EXPECT_LT(view->GetTransform()->LocalScale().x, 1.0f);
  host.StepSeconds(0.55);
  EXPECT_EQ(view->GetTransform()->LocalScale(), Vector3::One());
  EXPECT_EQ(brain->started, 0);

  // The time is taken inside the touch callback because TapTheSpot steps three frames, 0.06 s,
  // before it returns, and the checks below have narrow margins. The start value of -1 shows
  // whether a touch arrived at all.
  float tapped = -1.0f;
  view->ActiveCollectable()->GetComponent<QZCommon::QZRaycastReceiver>()->OnTouch.Add(
      [&tapped](QZCommon::QZRaycastHit) { tapped = Time::time(); });
  TapTheSpot();
  ASSERT_GE(tapped, 0.0f);
  EXPECT_EQ(mumbo->currentAnimation, AnimalAnimationType::Walk);
  EXPECT_FALSE(view->ActiveCollectable()->GetComponent<BoxCollider>()->Enabled());
  host.StepSeconds(2.0);
  const float firstTap = tapped;
  TapTheSpot();  // the collider is off: nothing restarts the walk
  EXPECT_EQ(tapped, firstTap);

  // Steps whatever is left until the given time after the touch, so checks in between don't shift
  // the schedule. The times passed in have to rise.
  auto stepTo = [&](float sinceTap) { host.StepSeconds(tapped + sinceTap - Time::time()); };
  stepTo(4.9f);
  EXPECT_EQ(mumbo->currentAnimation, AnimalAnimationType::Walk);
  EXPECT_GT(mumbo->GetTransform()->Position().x, -1.5f);
  // The walk from x = -10 to x = -1 ends about 5 s after the touch: at 4.9 s he is still walking,
  // at 5.05 s he stands at the last waypoint and grabs.
  stepTo(5.05f);
  EXPECT_EQ(mumbo->currentAnimation, AnimalAnimationType::Grab);
  EXPECT_NEAR(mumbo->GetTransform()->Position().x, -1.0f, 1e-4f);
  stepTo(5.95f);
  EXPECT_EQ(view->GetTransform()->Parent(), spawner->spawnPoint.Get());
  EXPECT_FALSE(CollectionDataManager::GetCollectible(CollectibleType::FarmSign)->collected);

  // Into the hand: collected and written at once.
  stepTo(6.1f);
  EXPECT_EQ(view->GetTransform()->Parent(), hand->GetTransform());
  // Loaded from the file, not taken from the manager, so this proves that the record was written
  // and not just changed in memory.
  const auto stored = farm::CollectionDataStorage::LoadCollectionFromFile();
  ASSERT_NE(stored, nullptr);
  ASSERT_EQ(stored->listCollectibles.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(kKinds[i]);
    EXPECT_EQ(stored->listCollectibles[i]->collected, i == static_cast<int>(CollectibleType::FarmSign));
    EXPECT_FALSE(stored->listCollectibles[i]->exposedInFarm);
    EXPECT_EQ(static_cast<int>(stored->listCollectibles[i]->collectibleType), i);
  }
  stepTo(6.35f);
  EXPECT_EQ(mumbo->currentAnimation, AnimalAnimationType::Carry);
  EXPECT_NEAR(view->GetTransform()->LocalPosition().Magnitude(), 0.0f, 1e-4f);
  EXPECT_NEAR(view->GetTransform()->LocalEulerAngles().z, 90.0f, 1e-3f);

  // Out again the way he came, then he and the spot are gone.
  Ref<CollectibleSpawner> alive(spawner);
  Ref<farm::test_support::RecordingAnimal> builder(mumbo);
  // These references turn false once their objects are destroyed. Carrying has begun by 6.35 s and
  // the way out takes about as long as the way in, so the end falls between 11.2 s and 11.45 s.
  stepTo(11.2f);
  EXPECT_TRUE(alive);
  EXPECT_TRUE(builder);
  stepTo(11.45f);
  EXPECT_FALSE(alive);
  EXPECT_FALSE(builder);
  EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Exception), 0);
}

// Each case sets one flag only, so either flag has to be enough by itself to keep the view away.
TEST_F(Spawner, ADecorationAlreadyCollectedOrInstalledShowsNothingAndIgnoresTaps) {
  struct Case {
    const char* name;
    bool collected;
    bool exposed;
  };
  for (const Case& c : {Case{"collected", true, false}, Case{"installed", false, true}}) {
    SCOPED_TRACE(c.name);
    auto record = std::make_shared<farm::CollectibleData>(CollectibleType::Scarecrow);
    record->collected = c.collected;
    record->exposedInFarm = c.exposed;
    // The record goes in before the spawner is made, as the spawner looks at it when it starts.
    // The spot is its own touch target here, so the tap has a collider to hit although no view
    // exists.
    CollectionDataManager::SetCollectibleInCollection(record);
    CollectibleSpawner* spawner = MakeSpawner(CollectibleType::Scarecrow, false);
    EXPECT_FALSE(spawner->visualizer);
    EXPECT_EQ(ObjectFinder::Find("CollectibleVisualizer"), nullptr);
    TapTheSpot();
    EXPECT_EQ(mumbo->currentAnimation, AnimalAnimationType::Idle);
    // Clears spot and builder away, hand and brain with them as children; the extra frame lets
    // this take effect before the next case builds its own.
    Object::Destroy(spawner->GetSceneObject());
    Object::Destroy(mumbo->GetSceneObject());
    host.StepFrames(1);
  }
}

TEST_F(Spawner, TheRoosterWakesItsBrainAndASpotCanBeItsOwnTouchTarget) {
  CollectibleSpawner* spawner = MakeSpawner(CollectibleType::Rooster, false);
  ASSERT_TRUE(spawner->visualizer);
  EXPECT_EQ(brain->started, 1);
  EXPECT_EQ(spawner->raycastReceiver.Get(), spawner->GetComponent<QZCommon::QZRaycastReceiver>());
  TapTheSpot();
  EXPECT_EQ(mumbo->currentAnimation, AnimalAnimationType::Walk);
  EXPECT_FALSE(spawner->GetComponent<BoxCollider>()->Enabled());
}

TEST_F(Spawner, OneReachedThroughThePageTurnGrowsInOnceThePageHasTurnedAway) {
  SceneManager& scenes = host.GetWorld().Scenes();
  CollectibleSpawner* spawner = nullptr;
  scenes.RegisterScene("Start", [](Scene) { MainCamera(); });
  scenes.RegisterScene("Yard", [this, &spawner](Scene) {
    MainCamera();
    // BuildSpawner rather than MakeSpawner: this runs during a scene load, which the host is
    // already stepping through.
    spawner = BuildSpawner(CollectibleType::Weathervane, true);
  });
  scenes.LoadScene("Start");
  host.StepFrames(1);
  farm::FarmLoader::LoadScene("Yard");
  // The pointer stays null until the Yard is built, hence the check before HasStarted. The spawner
  // starts while the page is still turning, and must hold its view back until loading ends.
  ASSERT_TRUE(host.StepUntil([&spawner] { return spawner && spawner->HasStarted(); }, 10.0));
  ASSERT_TRUE(farm::FarmLoader::IsLoading());
  EXPECT_FALSE(spawner->visualizer);
  ASSERT_TRUE(host.StepUntil([] { return !farm::FarmLoader::IsLoading(); }, 10.0));
  ASSERT_TRUE(spawner->visualizer);
  EXPECT_EQ(spawner->visualizer->ActiveCollectable()->Name(), "Weathervane");
  // One more frame, then a count: the delayed start must not produce a second view.
  host.StepFrames(1);
  EXPECT_EQ(spawner->spawnPoint->GetTransform()->GetSceneObject()->GetComponentsInChildren<farm::CollectibleVisualizer>().size(), 1u);
}

// Works without the fixture, so it registers the types itself and has no template directory.
TEST(CollectibleViews, ADeactivatedViewShrinksAndHidesOnlyWhenDone) {
  RegisterEngineTypes();
  farm::RegisterFoundationTypes();
  HeadlessHost host(WorldConfig{}, 50.0);
  test::LogCapture log;
  // Without the template there is no view, only a warning.
  EXPECT_EQ(farm::CollectibleManager::GetVisualizer(std::make_shared<farm::CollectibleData>(), "NoSuchView"), nullptr);
  EXPECT_GT(log.Count(LogType::Warning), 0);

  auto* view = SceneObject::Create("View")->AddComponent<farm::CollectibleVisualizer>();
  // A duration of zero shows the view at once, so the 0.4 s shrink starts from a fully shown view.
  // It is still active at 0.2 s and hidden by 0.45 s.
  view->Activate(0.0f);
  view->Deactivate(0.4f);
  host.StepSeconds(0.2);
  EXPECT_TRUE(view->GetSceneObject()->ActiveSelf());
  EXPECT_LT(view->GetTransform()->LocalScale().x, 1.0f);
  host.StepSeconds(0.25);
  EXPECT_FALSE(view->GetSceneObject()->ActiveSelf());
  // Activating again ends a running shrink: the view stays shown.
  view->Deactivate(0.4f);
  view->Activate(0.0f);
  // The wait is longer than the 0.4 s shrink, so a shrink still running would have reached its
  // end.
  host.StepSeconds(0.5);
  EXPECT_TRUE(view->GetSceneObject()->ActiveSelf());
}

}  // namespace
