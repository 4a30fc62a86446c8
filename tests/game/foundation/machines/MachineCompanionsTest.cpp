/*
 * Tests the helpers that sit on a goods machine's own scene object and react to its events: the
 * popping-up companion, the progress reporter, and the controller and feedback hooks. The
 * Companions fixture builds one machine with an import storage in a headless world and logs the
 * time of each popped-up event. Tests then drive the machine by direct calls or raised events,
 * step simulated time, and check which events came and what state is left. The last test builds a
 * second machine and follows two goods through it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/animation/PoppingUpScaling.h"
#include "game/foundation/machines/MachineController.h"
#include "game/foundation/machines/MachineFeedback.h"
#include "game/foundation/machines/MachinePoppingUp.h"
#include "game/foundation/machines/MachineProgressCall.h"
#include "game/foundation/machines/LineFixture.h"

using namespace farm;
using farm::test_support::LineWorld;

namespace {

// Counts only the done calls that arrive with a null view; a call with a real view adds nothing. A
// count of 1 therefore proves both that the hook ran and that no good was passed.
class CountingController : public MachineController {
  ENGINE_TYPE(CountingController, MachineController)
 public:
  void OnGoodDone(GoodVisualizer* view) override { doneWithoutView += view ? 0 : 1; }
  void OnActivatingMachine() override { ++activations; }
  int doneWithoutView = 0;
  int activations = 0;
};

// Feedback twin of the controller above, with the popped-up hook in place of the activation one,
// so one run of the machine can be checked through both base classes.
class CountingFeedback : public MachineFeedback {
  ENGINE_TYPE(CountingFeedback, MachineFeedback)
 public:
  void OnGoodDone(GoodVisualizer* view) override { doneWithoutView += view ? 0 : 1; }
  void OnMachinePoppedUp() override { ++poppedUp; }
  int doneWithoutView = 0;
  int poppedUp = 0;
};

class Companions : public ::testing::Test, public LineWorld {
 protected:
  Companions() {
    import = Storage("Import", {0, 0, 0}, 1);
    machine = Machine("Machine", {3, 0, 0}, false, import, nullptr);
    // Stores the time and not just a count, so a test can check both how often the machine came up
    // and when.
    machine->OnMachinePoppedUp.Add([this] { popTimes.push_back(engine::Time::time()); });
  }
  // The parts, each with its start delay, under a popping-up companion of the machine.
  std::vector<PoppingUpScaling*> Parts(const std::vector<float>& delays, bool activeParts = true) {
    engine::SceneObject* object = machine->GetSceneObject();
    std::vector<PoppingUpScaling*> parts;
    // Switched off while the companion is put together, so that it wakes with its machine and its
    // part list already filled in.
    object->SetActive(false);
    auto* popper = object->AddComponent<MachinePoppingUp>();
    popper->goodsMachine = engine::Ref<GoodsMachine>(machine);
    for (float delay : delays) {
      auto* part = engine::SceneObject::Create("Part", machine->GetTransform())->AddComponent<PoppingUpScaling>();
      part->delayedStart = delay;
      // The pop time adds to each part's delay: a delay of 0.4 ends at 0.7 s.
      part->poppingUpTime = 0.3f;
      part->GetSceneObject()->SetActive(activeParts);
      popper->poppingUpObjects.push_back(engine::Ref<PoppingUpBase>(part));
      parts.push_back(part);
    }
    object->SetActive(true);
    host.StepFrames(1);
    return parts;
  }
  MachineGoodsStorage* import = nullptr;
  GoodsMachine* machine = nullptr;
  std::vector<float> popTimes;
};

TEST_F(Companions, AMachineWithNoActivePartsIsUpInTheSameCall) {
  // With its parts inactive the companion has nothing to wait for, so the event must come inside
  // ActivateMachine itself; no time is stepped before the check.
  Parts({0.0f, 0.1f}, false);
  machine->ActivateMachine();
  EXPECT_EQ(popTimes.size(), 1u);
  EXPECT_EQ(machine->GetMachineState(), MachineStates::NotFilled);
}

TEST_F(Companions, TheMachineIsUpOnceAfterTheSlowestPart) {
  Parts({0.0f, 0.2f, 0.4f});
  const float shown = engine::Time::time();
  machine->ActivateMachine();
  // The slowest part ends at 0.4 + 0.3 = 0.7 s. The check at 0.65 s must find no event and the one
  // at 0.75 s exactly one, which shows that the two faster parts do not report for the machine.
  host.StepSeconds(0.65);
  EXPECT_TRUE(popTimes.empty());
  host.StepSeconds(0.1);
  ASSERT_EQ(popTimes.size(), 1u);
  EXPECT_NEAR(popTimes[0] - shown, 0.7f, 0.05f);
  // A second activation does nothing: the machine is no longer invisible.
  machine->ActivateMachine();
  host.StepSeconds(1.0);
  EXPECT_EQ(popTimes.size(), 1u);
}

TEST_F(Companions, ProgressStepsFireOncePerReportAsThresholdsArePassed) {
  auto* object = machine->GetSceneObject();
  // Same order as in Parts: the reporter must know its machine before it wakes.
  object->SetActive(false);
  auto* call = object->AddComponent<MachineProgressCall>();
  call->goodsMachine = engine::Ref<GoodsMachine>(machine);
  object->SetActive(true);
  std::vector<float> steps;
  std::vector<float> turns;
  call->OnStepHandler.Add([&](float s) { steps.push_back(s); });
  call->OnRotateProgressHandler.Add([&](float p) { turns.push_back(p); });

  machine->OnMachineProgress.Raise(0, 0.5f, MachineStates::Filled);
  EXPECT_TRUE(steps.empty());  // no thresholds: only the turn
  EXPECT_EQ(turns.size(), 1u);

  call->steps = {0.25f, 0.5f, 0.75f};
  // Four reports move through three thresholds, one step each. The value sent is the step divided
  // by the number of thresholds, so 0.3 gives 0/3, 0.6 gives 1/3, 0.9 gives 2/3 and 1.0 gives 3/3.
  for (float p : {0.3f, 0.6f, 0.9f, 1.0f}) machine->OnMachineProgress.Raise(0, p, MachineStates::Filled);
  EXPECT_EQ(steps, (std::vector<float>{0.0f, 1 / 3.0f, 2 / 3.0f, 1.0f}));

  steps.clear();
  // The last step was reached above, so Reset takes effect and rewinds to 0. The later Reset comes
  // at step 1 of 3 and must leave the step alone.
  call->Reset();
  EXPECT_EQ(call->lastStep, 0);
  machine->OnMachineProgress.Raise(0, 0.5f, MachineStates::Filled);  // equal to a threshold: not past it
  EXPECT_EQ(steps, (std::vector<float>{1 / 3.0f}));
  call->Reset();  // not at the end: nothing
  EXPECT_EQ(call->lastStep, 1);
}

TEST_F(Companions, ControllerAndFeedbackHooksHearTheMachineAndADoneWithoutAGood) {
  // Neither helper is handed a machine; being on the machine's object is enough for them to hear
  // it.
  auto* object = machine->GetSceneObject();
  auto* controller = object->AddComponent<CountingController>();
  auto* feedback = object->AddComponent<CountingFeedback>();
  machine->ActivateMachine();
  // No popping-up companion is present here, so the test itself reports that the machine is up.
  machine->MachineIsPoppedUp();
  machine->CreateGood();  // nothing inside
  EXPECT_EQ(controller->activations, 1);
  EXPECT_EQ(controller->doneWithoutView, 1);
  EXPECT_EQ(feedback->poppedUp, 1);
  EXPECT_EQ(feedback->doneWithoutView, 1);
  EXPECT_EQ(machine->GetMachineState(), MachineStates::NotFilled);
}

TEST_F(Companions, TwoGoodsFillAMachineThatNeedsTwoAndTheFirstIsTheOneMade) {
  MachineGoodsStorage* exportTo = Storage("Export", {6, 0, 0}, 1);
  auto* big = Storage("Big import", {0, 3, 0}, 2);
  GoodsMachine* press = Machine("Press", {3, 3, 0}, false, big, exportTo);
  press->requiredGoodsForActivation = 2;
  press->autoFetchFromStorage = true;
  press->ActivateMachine();
  press->MachineIsPoppedUp();
  for (int i = 0; i < 2; ++i) {
    GoodVisualizer* good = GoodsManager::GetNewVisualizer(GoodTypes::Bread);
    // Levels 4 and 5 tell the goods apart: slot 0 holds level 4 and slot 1 holds level 5.
    good->Data()->level = i + 4;
    big->AddAndMoveGoodToStorage(good);
  }
  host.StepSeconds(0.55);  // both settle; the auto fetch takes the highest slot first
  EXPECT_EQ(press->GetMachineState(), MachineStates::IsFilling);
  // Time for two flights, one for each good the machine needs before it counts as filled.
  host.StepSeconds(0.55);
  host.StepSeconds(0.55);
  EXPECT_EQ(press->GetMachineState(), MachineStates::Filled);
  // The good from the higher slot went in first, so level 5 is the one kept. Making it adds one
  // level, hence the 6 in the export storage.
  EXPECT_EQ(press->GetGoodInMachine()->level, 5);
  press->CreateGood();
  host.StepSeconds(0.55);
  ASSERT_TRUE(exportTo->goodsInStorage[0]);
  EXPECT_EQ(exportTo->goodsInStorage[0]->Level(), 6);
}

}  // namespace
