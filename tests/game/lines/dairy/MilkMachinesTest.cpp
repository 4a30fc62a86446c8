/*
 * Runs the milking station, the cooking pot and the flavouring machine through simulated time and
 * checks when goods come out and what the visuals keep track of. Each test wires storages,
 * machines, controllers and feedback components in code, then plays the part of the cow hub, the
 * player's taps or the machine's own events. Results are read from storage counters, from the
 * feedback's progress and bucket counts, and from the stored MilkData. Many waits are chosen to
 * fall just before or just after an expected delay, so changing one shifts the checks that follow
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Clock.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/farm/FarmTypes.h"
#include "game/foundation/machines/LineFixture.h"
#include "game/lines/LineTypes.h"
#include "game/lines/dairy/CowMinigame.h"
#include "game/lines/dairy/MilkBottle.h"
#include "game/lines/dairy/MilkCookingMachineController.h"
#include "game/lines/dairy/MilkCookingMachineFeedback.h"
#include "game/lines/dairy/MilkFlavoringMachineController.h"
#include "game/lines/dairy/MilkFlavoringMachineFeedback.h"
#include "game/lines/dairy/MilkMilkingMachineController.h"
#include "game/lines/dairy/MilkMilkingMachineFeedback.h"
#include "support/MathExpect.h"

namespace farm {
namespace {

using engine::testing::Near;

// The dairy line's machines built in code over the machine framework, in a milk minigame.
class MilkMachines : public ::testing::Test, public test_support::LineWorld {
 protected:
  // The types are registered before any component is added, and the minigame is set to Milk before
  // the hub and the tests' machines are created.
  MilkMachines() {
    RegisterFarmTypes();
    RegisterLineTypes();
    minigame->MinigameType = MinigameTypes::Milk;
    hub = engine::SceneObject::Create("Cows")->AddComponent<CowMinigame>();
  }

  // An empty slot and a good whose data is not MilkData both give nullptr, so callers assert on
  // the result before reading the level. The index is not checked here.
  static std::shared_ptr<MilkData> StoredMilk(MachineGoodsStorage* storage, int index) {
    GoodVisualizer* view = storage->goodsInStorage[index].Get();
    return view ? std::dynamic_pointer_cast<MilkData>(view->Data()) : nullptr;
  }

  // Tests raise OnCowReadyToBeMilked on this component themselves, in place of a cow reaching the
  // station.
  CowMinigame* hub = nullptr;
};

TEST_F(MilkMachines, TheStationMilksOnlyWhileACowWaitsAndMakesTheBucketHalfASecondAfter) {
  MachineGoodsStorage* exportTo = Storage("Station export", {4, 0, 0}, 3);
  GoodsMachine* station;
  {
    engine::BuildBracket build;
    station = Machine("Station", {0, 0, 0}, true, nullptr, exportTo, 2);
    station->GetSceneObject()->AddComponent<MilkMilkingMachineController>();
    station->GetSceneObject()->AddComponent<MilkMilkingMachineFeedback>();
  }
  int completions = 0;
  station->OnInputComplete.Add([&](int) { ++completions; });
  // Each tap is followed by 0.3 s, so one call takes 0.6 s and returns 0.3 s after its second tap.
  // The bucket's delay below is counted from that second tap.
  auto tapTwice = [&] {
    for (int i = 0; i < 2; ++i) {
      Tap(station);
      host.StepSeconds(0.3);
    }
  };
  host.StepSeconds(0.2);
  ASSERT_EQ(station->GetMachineState(), MachineStates::Filled);
  tapTwice();
  EXPECT_EQ(completions, 0);

  // The event carries no cow here. Raising it is enough for the next two taps to count as one
  // completion.
  hub->OnCowReadyToBeMilked.Raise(nullptr);
  tapTwice();
  EXPECT_EQ(completions, 1);
  // The taps ended 0.3 s ago: the bucket is not there yet.
  EXPECT_EQ(exportTo->goodsCounter, 0);
  // 0.3 s since the last tap plus 0.25 s makes 0.55 s, just past the half second after which the
  // bucket is stored.
  host.StepSeconds(0.25);
  EXPECT_EQ(exportTo->goodsCounter, 1);
  host.StepSeconds(0.6);
  std::shared_ptr<MilkData> bucket = StoredMilk(exportTo, 0);
  ASSERT_NE(bucket, nullptr);
  EXPECT_EQ(bucket->level, 0);

  // Done with that cow: taps do nothing until the next one is ready.
  tapTwice();
  EXPECT_EQ(completions, 1);
  hub->OnCowReadyToBeMilked.Raise(nullptr);
  tapTwice();
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// The feedback sits on an object without a machine and its handlers are called directly, so the
// bucket count and the valve filter are seen on their own.
TEST_F(MilkMachines, ThePotCountsValveStepsOfAtLeastFiveHundredthsAndTracksItsBuckets) {
  auto* pot = engine::SceneObject::Create("Pot")->AddComponent<MilkCookingMachineFeedback>();
  host.StepFrames(1);
  // Without milk inside the valve counts nothing.
  pot->OnMachineProgress(0, 0.3f, MachineStates::Filled);
  EXPECT_EQ(pot->lastProgressValue, 0.0f);

  pot->OnAddingGoodsIntoMachine(std::make_shared<MilkData>(), 1);
  EXPECT_EQ(pot->GoodsInMachine(), 1);
  // The rows run in order on one pot, and each report is measured against the last counted value,
  // not the last report. 0.12 is 0.02 from 0.10 and is dropped; 0.16 is 0.06 from 0.10 and counts,
  // though only 0.04 from the report before it. 0.13 is 0.03 below 0.16 and is dropped, while 0.10
  // is 0.06 below and counts, so turning back works the same way.
  const struct {
    float report;
    float counted;
  } cases[] = {{0.10f, 0.10f}, {0.12f, 0.10f}, {0.16f, 0.16f}, {0.13f, 0.16f}, {0.10f, 0.10f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    pot->OnMachineProgress(0, c.report, MachineStates::Filled);
    EXPECT_FLOAT_EQ(pot->lastProgressValue, c.counted);
  }
  // The last counted step leaves rotationSoundInvoke set. After 0.3 s without another step it is
  // cleared and valveSoundId reads -1.
  EXPECT_TRUE(static_cast<bool>(pot->rotationSoundInvoke));
  host.StepSeconds(0.3);
  EXPECT_FALSE(static_cast<bool>(pot->rotationSoundInvoke));
  EXPECT_EQ(pot->valveSoundId, -1);

  // Up to four buckets; each portion out lowers the count, never below zero.
  for (int i = 0; i < 3; ++i) pot->OnAddingGoodsIntoMachine(std::make_shared<MilkData>(), 1);
  // One bucket from before the valve cases plus the three just added.
  EXPECT_EQ(pot->GoodsInMachine(), 4);
  // Four calls bring the count from 4 to 0, and the fifth must leave it there.
  for (int i = 0; i < 5; ++i) pot->OnGoodDone(nullptr);
  EXPECT_EQ(pot->GoodsInMachine(), 0);
}

// No machine is involved: the cow arrives through the hub's event, and the progress and the
// bucket's departure are reported by direct calls.
TEST_F(MilkMachines, TheStationShowsTheBucketFollowsRisingProgressAndCallsTheWaitingCowFull) {
  engine::SceneObject* cowObject = engine::SceneObject::Create("Waiting cow");
  // The cow is never activated in this test. Only her components matter, as what the event carries
  // and what the feedback looks up.
  cowObject->SetActive(false);
  auto* cow = cowObject->AddComponent<AiCowBrain>();
  auto* cowClips = cowObject->AddComponent<CowAnimation>();
  engine::SceneObject* station = engine::SceneObject::Create("Station");
  engine::SceneObject* bucket = engine::SceneObject::Create("Bucket");
  // The scale starts at 1 so that finding 0 a frame later proves the feedback hid the bucket.
  bucket->GetTransform()->SetLocalScale({1, 1, 1});
  auto* feedback = station->AddComponent<MilkMilkingMachineFeedback>();
  feedback->milkBucketObj = engine::Ref<engine::SceneObject>(bucket);
  host.StepFrames(1);
  EXPECT_TRUE(Near(bucket->GetTransform()->LocalScale(), engine::Vector3(0, 0, 0)));

  hub->OnCowReadyToBeMilked.Raise(cow);
  // The event hands over the brain, but the feedback keeps the CowAnimation on the same object,
  // which it later switches to Milking.
  EXPECT_EQ(feedback->currentCow.Get(), cowClips);
  const float readyAt = engine::Time::time();
  // The delay may fall anywhere between 1 and 2 s, so its bounds are checked and not one value.
  EXPECT_GE(feedback->nextIdleEvent, readyAt + 1.0f);
  EXPECT_LE(feedback->nextIdleEvent, readyAt + 2.0f);
  host.StepSeconds(0.52);
  // The bucket grows to a shown scale of 2, not back to the 1 it was built with.
  EXPECT_TRUE(Near(bucket->GetTransform()->LocalScale(), engine::Vector3(2, 2, 2), 1e-3f));

  // While she waits the call comes again and again, each 1 to 2 s after the last.
  for (int i = 0; i < 4; ++i) {
    // The due time is copied before stepping, because nextIdleEvent moves on once the call comes.
    // The loop stops at the first frame at or past it, and one more frame gives the feedback time
    // to react. The next time is therefore set slightly late, which the 0.05 s of slack allows
    // for.
    const float due = feedback->nextIdleEvent;
    while (engine::Time::time() < due) host.StepFrames(1);
    host.StepFrames(1);
    SCOPED_TRACE(i);
    EXPECT_GE(feedback->nextIdleEvent - due, 1.0f - 0.05f);
    EXPECT_LE(feedback->nextIdleEvent - due, 2.0f + 0.05f);
  }

  feedback->OnMachineProgress(0, 0.5f, MachineStates::Filled);
  EXPECT_FLOAT_EQ(feedback->currentProgress, 0.5f);
  EXPECT_EQ(cowClips->cowState, CowAnimationStates::Milking);
  // Kept to show that neither the ignored reports nor the 3 s after the bucket has gone move the
  // next call.
  const float next = feedback->nextIdleEvent;
  host.StepFrames(1);
  // A lower fraction, or a report while the machine is not filled, changes nothing.
  feedback->OnMachineProgress(0, 0.3f, MachineStates::Filled);
  // Each of the two reports breaks one condition: 0.3 comes in the right state but is below 0.5,
  // while 0.9 is higher but comes with NotFilled.
  feedback->OnMachineProgress(0, 0.9f, MachineStates::NotFilled);
  EXPECT_FLOAT_EQ(feedback->currentProgress, 0.5f);
  EXPECT_EQ(feedback->nextIdleEvent, next);

  // The bucket has gone: no cow waits, nothing calls any more.
  feedback->OnGoodDone(nullptr);
  EXPECT_EQ(feedback->currentCow.Get(), nullptr);
  EXPECT_TRUE(Near(bucket->GetTransform()->LocalScale(), engine::Vector3(0, 0, 0)));
  // Calls come at most 2 s apart, so one that was still active would have moved nextIdleEvent
  // within these 3 s.
  host.StepSeconds(3.0);
  EXPECT_EQ(feedback->nextIdleEvent, next);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// Buckets pass from the pot's import storage into the pot, and portions from the pot into the
// flavouring import. The controller's nextMachine link makes a release depend on the state of the
// flavouring machine.
TEST_F(MilkMachines, ThePotHoldsFourBucketsAndReleasesAPortionOnlyWhileTheFlavouringMachineIsFree) {
  MachineGoodsStorage* potImport = Storage("Pot import", {-6, 0, 0}, 5);
  MachineGoodsStorage* flavourImport = Storage("Flavouring import", {3, 0, 0}, 2);
  MachineGoodsStorage* collector = Storage("Collector", {8, 0, 0}, 5);
  GoodsMachine* flavouring = Machine("Flavouring", {5, 0, 0}, false, flavourImport, collector);
  GoodsMachine* pot;
  MilkCookingMachineFeedback* feedback;
  {
    engine::BuildBracket build;
    pot = Machine("Pot", {0, 0, 0}, false, potImport, flavourImport);
    auto* controller = pot->GetSceneObject()->AddComponent<MilkCookingMachineController>();
    controller->importStorage = engine::Ref<MachineGoodsStorage>(potImport);
    controller->nextMachine = engine::Ref<GoodsMachine>(flavouring);
    feedback = pot->GetSceneObject()->AddComponent<MilkCookingMachineFeedback>();
  }
  host.StepFrames(1);
  pot->MachineIsPoppedUp();
  // The pot reports Filled while it holds no bucket, so its state alone does not tell whether
  // there is milk to give. The tap below shows that the bucket count matters too.
  EXPECT_EQ(pot->GetMachineState(), MachineStates::Filled);
  // A completion before any bucket makes nothing.
  Tap(pot);
  host.StepSeconds(0.6);
  EXPECT_EQ(flavourImport->goodsCounter, 0);

  // Adds one bucket and waits 1.2 s for the pot to take it, so the buckets arrive one at a time.
  auto bucket = [&] {
    potImport->AddAndMoveGoodToStorage(GoodsManager::GetNewVisualizer(GoodTypes::Milk));
    host.StepSeconds(1.2);
  };
  for (int i = 0; i < 5; ++i) bucket();
  EXPECT_EQ(feedback->GoodsInMachine(), 4);
  EXPECT_EQ(potImport->goodsCounter, 1);  // the fifth waits

  // The flavouring machine holds a good: the completion gives nothing and keeps the count.
  flavouring->UpdateMachineState(MachineStates::Filled);
  // Asserted before the tap so that a missing portion can be put down to the busy flavouring
  // machine and not to a pot that takes no input.
  ASSERT_EQ(pot->GetMachineState(), MachineStates::Filled);
  Tap(pot);
  host.StepSeconds(0.6);
  EXPECT_EQ(feedback->GoodsInMachine(), 4);
  EXPECT_EQ(flavourImport->goodsCounter, 0);
  // Staying Filled lets the next tap try again without new milk.
  EXPECT_EQ(pot->GetMachineState(), MachineStates::Filled);

  // Free again: one new portion of milk at level 0, and the count goes down.
  flavouring->UpdateMachineState(MachineStates::NotFilled);
  Tap(pot);
  host.StepSeconds(0.6);
  // The count falls from 4 to 3, but the fifth bucket stays outside until another tap.
  EXPECT_EQ(feedback->GoodsInMachine(), 3);
  ASSERT_EQ(flavourImport->goodsCounter, 1);
  std::shared_ptr<MilkData> portion = StoredMilk(flavourImport, 0);
  ASSERT_NE(portion, nullptr);
  EXPECT_EQ(portion->level, 0);
  // The framework's next pull brings the waiting bucket in.
  Tap(pot);
  host.StepSeconds(1.2);
  EXPECT_EQ(potImport->goodsCounter, 0);
  // From 3 to 4: the tap let the waiting bucket in and no portion left for it.
  EXPECT_EQ(feedback->GoodsInMachine(), 4);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// One flavouring machine with three bottles and three buttons. The feedback's two lists are filled
// in the same loop, so an index stands for one button and its bottle; index 1 is the strawberry
// pair.
class Flavouring : public MilkMachines {
 protected:
  void SetUp() override {
    exportTo = Storage("Collector", {6, 0, 0}, 5);
    // The bracket stays open until SetUp returns, so the caps, their marks and the feedback's
    // lists are all in place when it closes.
    engine::BuildBracket build;
    machine = Machine("Flavouring", {0, 0, 0}, false, nullptr, exportTo, 1);
    engine::SceneObject* object = machine->GetSceneObject();
    controller = object->AddComponent<MilkFlavoringMachineController>();
    feedback = object->AddComponent<MilkFlavoringMachineFeedback>();
    for (int i = 0; i < 3; ++i) {
      const std::string name = "Bottle " + std::to_string(i);
      engine::Transform* place = Point(name, {static_cast<float>(i) * 2.0f, -2, 0});
      auto* bottle = place->GetSceneObject()->AddComponent<MilkBottle>();
      // The cap and its start mark share one spot and the end mark lies 2.5 units lower. For
      // bottle 1 the start is (2, 1, 0), the position the test expects after the reset.
      bottle->bottleCapTransform = engine::Ref<engine::Transform>(Point(name + " cap", {i * 2.0f, 1, 0}));
      bottle->bottleCapStartNode = engine::Ref<engine::Transform>(Point(name + " cap start", {i * 2.0f, 1, 0}));
      bottle->bottleCapEndNode = engine::Ref<engine::Transform>(Point(name + " cap end", {i * 2.0f, -1.5f, 0}));
      bottles.push_back(bottle);
      feedback->milkBottles.emplace_back(bottle);
      feedback->milkButtons.emplace_back(Point(name + " button", {i * 2.0f, 3, 0}));
    }
  }

  GoodsMachine* machine = nullptr;
  MachineGoodsStorage* exportTo = nullptr;
  MilkFlavoringMachineController* controller = nullptr;
  MilkFlavoringMachineFeedback* feedback = nullptr;
  std::vector<MilkBottle*> bottles;
};

TEST_F(Flavouring, TheFirstButtonChoosesTheKindAndTheBottleLeavesCappedOneLevelUp) {
  host.StepFrames(1);
  for (MilkBottle* bottle : bottles) EXPECT_FALSE(bottle->bottleCapObj->ActiveSelf());
  auto milk = std::make_shared<MilkData>();
  // The machine has no import storage, so the good is put in by hand and the state and the event
  // follow. The test keeps its own pointer to see the kind being set on this same MilkData.
  machine->goodInMachine = milk;
  machine->UpdateMachineState(MachineStates::Filled);
  machine->OnAddingGoodsIntoMachine.Raise(milk, 1);

  // Strawberry pressed first, then chocolate further: the strawberry bottle fills on.
  machine->OnMachineProgress.Raise(1, 0.4f, MachineStates::Filled);
  // Button 1 has already fixed the kind, so 0.6 from button 0 raises the progress without changing
  // it. 0.5 from button 2 is below 0.6 and changes neither.
  machine->OnMachineProgress.Raise(0, 0.6f, MachineStates::Filled);
  machine->OnMachineProgress.Raise(2, 0.5f, MachineStates::Filled);
  EXPECT_EQ(feedback->currentMilkType, MilkTypes::Strawberry);
  EXPECT_EQ(milk->MilkType(), MilkTypes::Strawberry);
  EXPECT_FLOAT_EQ(feedback->currentProgress, 0.6f);

  // Raised with 0, yet bottle 1 gets its cap: the bottle follows the chosen kind, not the index
  // that comes with the completion.
  machine->OnInputComplete.Raise(0);
  EXPECT_TRUE(bottles[1]->bottleCapObj->ActiveSelf());
  EXPECT_FALSE(bottles[0]->bottleCapObj->ActiveSelf());
  host.StepSeconds(0.45);
  // Nothing at 0.45 s and one good at 0.55 s, so the bottle leaves about half a second after the
  // completion.
  EXPECT_EQ(exportTo->goodsCounter, 0);
  host.StepSeconds(0.1);
  EXPECT_EQ(exportTo->goodsCounter, 1);
  EXPECT_FLOAT_EQ(feedback->currentProgress, 0.0f);
  // The bottle pops back from nothing, its cap hidden at the start mark.
  EXPECT_FALSE(bottles[1]->bottleCapObj->ActiveSelf());
  EXPECT_TRUE(Near(bottles[1]->bottleCapTransform->Position(), engine::Vector3(2, 1, 0), 1e-4f));
  host.StepSeconds(0.8);
  EXPECT_TRUE(Near(bottles[1]->GetTransform()->LocalScale(), engine::Vector3(2, 2, 2), 1e-3f));
  std::shared_ptr<MilkData> bottled = StoredMilk(exportTo, 0);
  ASSERT_NE(bottled, nullptr);
  EXPECT_EQ(bottled->level, 1);
  EXPECT_EQ(bottled->MilkType(), MilkTypes::Strawberry);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace farm
