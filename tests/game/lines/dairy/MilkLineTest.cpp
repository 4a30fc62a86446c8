/*
 * Tests the dairy line inside the loaded "Milk" scene: which graphics a good shows, how the
 * milking station and the waiting cow work together, whether the sound names can be played, and
 * when the valve sound ends. The scene supplies the hub and its cows, while the station and the
 * cooking pot are added as extra objects by the tests that need them. Events, touches and progress
 * reports are fired directly and the clock is then stepped by hand, which allows a check on either
 * side of a delay. Each test also requires that no error was logged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessHost.h"
#include "game/farm/FarmTypes.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/economy/GoodsManager.h"
#include "game/lines/LineTypes.h"
#include "game/lines/dairy/MilkVisualizer.h"
#include "game/lines/dairy/MilkCookingMachineFeedback.h"
#include "game/lines/dairy/MilkSounds.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/foundation/machines/GoodsMachine.h"
#include "game/foundation/machines/InputConnector.h"
#include "game/foundation/machines/MachineGoodsStorage.h"
#include "game/foundation/machines/TapInput.h"
#include "game/lines/dairy/CowMinigame.h"
#include "game/lines/dairy/MilkMilkingMachineController.h"
#include "toolkit/input/QZRaycastReceiver.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "toolkit/ToolkitTypes.h"

namespace farm {
namespace {

std::shared_ptr<MilkData> Milk(MilkTypes kind, int level) {
  auto milk = std::make_shared<MilkData>();
  milk->SetMilkType(kind);
  milk->level = level;
  return milk;
}

// The shipped "Milk" scene on 1/60 s frames from an empty data folder.
class MilkLine : public ::testing::Test {
 protected:
  // Config() runs before the host is constructed, so the types are registered by the time the
  // world comes into being.
  MilkLine() : host(Config(), 60.0) {}
  void SetUp() override {
    // Booting is done in SetUp because the ASSERT macros return from the function and cannot be
    // used in a constructor; a failure here also keeps the test body from running.
    ASSERT_TRUE(host.GetWorld().Boot("Milk"));
    host.StepFrames(1);
  }
  engine::WorldConfig Config() {
    engine::RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    RegisterFoundationTypes();
    RegisterFarmTypes();
    RegisterLineTypes();
    engine::WorldConfig config;
    config.dataDir = data.Path();
    return config;
  }

  // Must stay above `host`: members are built in the order of declaration, and the host's
  // initializer reads this folder's path through Config().
  test::TempDir data;
  test::LogCapture log;
  engine::HeadlessHost host;
};

TEST_F(MilkLine, AViewShowsTheBucketAtLevelZeroAndOneFillOfItsKindAtLevelOne) {
  struct Case {
    MilkTypes kind;
    int level;
    bool bucket, bottle;
    std::vector<bool> fills;  // chocolate, strawberry, plain, when the bottle shows
  };
  // Level 0 shows the bucket, level 1 the bottle with one fill, and level 2 neither. An empty list
  // of fills means that they are not checked, since the bottle is hidden.
  const std::vector<Case> cases = {{MilkTypes::Chocolate, 1, false, true, {true, false, false}},
                                   {MilkTypes::Strawberry, 1, false, true, {false, true, false}},
                                   {MilkTypes::Pure, 1, false, true, {false, false, true}},
                                   {MilkTypes::Strawberry, 0, true, false, {}},
                                   {MilkTypes::Pure, 2, false, false, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " at level " + std::to_string(c.level));
    auto* view = dynamic_cast<MilkVisualizer*>(GoodsManager::GetVisualizerFromData(Milk(c.kind, c.level)));
    ASSERT_NE(view, nullptr);
    // Checks the scene's references first, so a graphic that is not linked fails here and not as a
    // null access below.
    ASSERT_TRUE(view->milkBucketGraphic && view->milkBottleGraphic && view->milkBottleChocolateGraphic &&
                view->milkBottleStrawberryGraphic && view->milkBottlePureGraphic);
    EXPECT_EQ(view->milkBucketGraphic->ActiveSelf(), c.bucket);
    EXPECT_EQ(view->milkBottleGraphic->ActiveSelf(), c.bottle);
    if (!c.fills.empty()) {
      EXPECT_EQ(view->milkBottleChocolateGraphic->ActiveSelf(), c.fills[0]);
      EXPECT_EQ(view->milkBottleStrawberryGraphic->ActiveSelf(), c.fills[1]);
      EXPECT_EQ(view->milkBottlePureGraphic->ActiveSelf(), c.fills[2]);
    }
  }
  // Raised to the bottle, a bucket of chocolate milk shows only the chocolate fill.
  auto* view = dynamic_cast<MilkVisualizer*>(GoodsManager::GetVisualizerFromData(Milk(MilkTypes::Chocolate, 0)));
  // Raises the level from 0 to 1, so the view must change its graphics by itself, without being
  // fetched again.
  view->IncrementLevel();
  EXPECT_FALSE(view->milkBucketGraphic->ActiveSelf());
  EXPECT_TRUE(view->milkBottleChocolateGraphic->ActiveSelf());
  EXPECT_FALSE(view->milkBottlePureGraphic->ActiveSelf());
  // A value outside the three kinds leaves the fills as they were.
  view->milkData->milkType = static_cast<MilkTypes>(7);
  // The chocolate fill is still on from the step above, so showing the bottle again with an
  // unknown kind must neither clear it nor turn on another.
  view->ToggleMilkBottleGraphic(true);
  EXPECT_TRUE(view->milkBottleChocolateGraphic->ActiveSelf());
  EXPECT_FALSE(view->milkBottleStrawberryGraphic->ActiveSelf());
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(MilkLine, TheStationsCompletionSendsTheWaitingCowOnWithHerBucketHalfASecondLater) {
  CowMinigame* hub = CowMinigame::Instance();
  ASSERT_NE(hub, nullptr);
  AiCowBrain* cow = hub->cowBrains[0].Get();
  ASSERT_NE(cow, nullptr);

  engine::SceneObject* station;
  MachineGoodsStorage* exportTo;
  {
    // The inner block closes the bracket before the clock moves, when the station's parts and
    // references have all been set.
    engine::BuildBracket build;
    engine::SceneObject* storageObject = engine::SceneObject::Create("Test station export");
    exportTo = storageObject->AddComponent<MachineGoodsStorage>();
    // Two slots leave room to spare, so a full storage cannot be the reason when a tap yields
    // nothing.
    for (int i = 0; i < 2; ++i) {
      auto* point = engine::SceneObject::Create("Slot " + std::to_string(i), storageObject->GetTransform());
      exportTo->storagePoints.emplace_back(point->GetTransform());
    }
    station = engine::SceneObject::Create("Test station");
    station->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
    station->AddComponent<QZCommon::QZRaycastReceiver>();
    auto* tap = station->AddComponent<TapInput>();
    station->AddComponent<InputConnector>()->inputSystems.emplace_back(tap);
    auto* machine = station->AddComponent<GoodsMachine>();
    machine->isStartMachine = true;
    machine->exportStorage = engine::Ref<MachineGoodsStorage>(exportTo);
    station->AddComponent<MilkMilkingMachineController>();
  }
  host.StepSeconds(0.1);
  // Each tap also lets 0.2 s pass, which counts towards the delays measured below.
  auto tapStation = [&] {
    station->GetComponent<QZCommon::QZRaycastReceiver>()->OnReceiverTouch({});
    host.StepSeconds(0.2);
  };
  tapStation();
  host.StepSeconds(0.6);
  // No cow has been reported ready yet. The tap is 0.8 s old, well beyond the half second, and
  // still must not have produced a bucket.
  EXPECT_EQ(exportTo->goodsCounter, 0);

  // Raising the event directly spares the feeding and the walk to the spot; for the station this
  // cow is now waiting.
  hub->OnCowReadyToBeMilked.Raise(cow);
  tapStation();
  EXPECT_NE(cow->CurrentAIState(), CowAIStates::DoneWithMilking);
  EXPECT_EQ(exportTo->goodsCounter, 0);
  // Together with the 0.2 s inside tapStation this makes 0.55 s, just past the half second: before
  // it neither the bucket nor the cow has moved on, after it both have.
  host.StepSeconds(0.35);
  EXPECT_EQ(exportTo->goodsCounter, 1);
  EXPECT_EQ(cow->CurrentAIState(), CowAIStates::DoneWithMilking);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(MilkLine, EveryDairySoundNameAndThePickUpPlayInTheScene) {
  const char* names[] = {MilkSounds::Brush, MilkSounds::Cow, MilkSounds::Hay, MilkSounds::MilkButton,
                         MilkSounds::MilkContainer, MilkSounds::MilkCookingPot, MilkSounds::MilkCookingPotTubeButton,
                         MilkSounds::MilkCookingPotValve, MilkSounds::MilkTubeFlow, MilkSounds::WoodenBucket,
                         MilkSounds::CowEating, MilkSounds::CowFull, MilkSounds::CowMilked, MilkSounds::CowPooping,
                         MilkSounds::CleanPoo, MilkSounds::AlienAbduct, MilkSounds::AlienShipFly,
                         MilkSounds::AlienExcited, MilkSounds::AlienGrab, MilkSounds::AlienSad, MilkSounds::MilkCap,
                         "GenericPickUp"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const int id = MinigameSoundPlayer::Play(name);
    // An id of -1 means that nothing was started, as with a name that has no sound.
    EXPECT_NE(id, -1);
    // Each sound is stopped before the next begins, so the long list does not pile up and a
    // failure belongs to one name.
    MinigameSoundPlayer::Stop(id);
    host.StepFrames(1);
  }
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(MilkLine, TheValveSoundRunsWhileTheValveTurnsAndStopsAQuarterSecondAfterTheLastCountedStep) {
  auto* pot = engine::SceneObject::Create("Test pot")->AddComponent<MilkCookingMachineFeedback>();
  host.StepFrames(1);
  pot->OnAddingGoodsIntoMachine(std::make_shared<MilkData>(), 1);
  // The first progress, from nothing to 0.10, is large enough to count and starts the sound.
  pot->OnMachineProgress(0, 0.10f, MachineStates::Filled);
  const int valve = pot->valveSoundId;
  ASSERT_NE(valve, -1);
  // Counted steps keep the same sound going.
  for (float fraction : {0.2f, 0.3f, 0.4f}) {
    // The steps come 0.2 s apart, inside the quarter second, so each one puts off the stop. After
    // three of them the sound has run for 0.6 s under the same id.
    host.StepSeconds(0.2);
    pot->OnMachineProgress(0, fraction, MachineStates::Filled);
    EXPECT_EQ(pot->valveSoundId, valve);
    EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying(valve));
  }
  // A step too small to count does not hold it up.
  host.StepSeconds(0.1);
  // From 0.40 to 0.42 is only 0.02. Measured from the last counted step, this report comes at 0.1
  // s, the sound still runs at 0.2 and is gone at 0.3; had the report counted, it would have
  // played on until 0.35.
  pot->OnMachineProgress(0, 0.42f, MachineStates::Filled);
  host.StepSeconds(0.1);
  EXPECT_EQ(pot->valveSoundId, valve);
  host.StepSeconds(0.1);
  EXPECT_EQ(pot->valveSoundId, -1);
  // The next counted step starts it anew.
  pot->OnMachineProgress(0, 0.5f, MachineStates::Filled);
  // Only a new sound is asked for here, not the old id, since the earlier one has ended.
  EXPECT_NE(pot->valveSoundId, -1);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace farm
