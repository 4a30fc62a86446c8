/*
 * Feeds touches, turns, drags and trigger hits to the machine inputs and checks what their
 * connector passes on. The fixture puts one or more inputs on a single object, lists them in the
 * connector and records its progress and completion events. A test then acts on the touch receiver
 * or calls the input directly, and compares the recorded lists. An input's place in the
 * connector's list becomes its id, which is why most events here carry 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "game/foundation/machines/DragInput.h"
#include "game/foundation/machines/RotationInput.h"
#include "game/foundation/machines/TapWaitAndTapInput.h"
#include "game/foundation/machines/TriggerInput.h"
#include "game/foundation/machines/LineFixture.h"
#include "toolkit/input/QZDragOnPlane.h"

using namespace farm;
using farm::test_support::LineWorld;

namespace {

// One progress event as the connector sent it. The defaulted comparison is exact, floats included,
// so expected values are written as the same divisions, such as 2 / 3.0f, and not as rounded
// decimals.
struct Report {
  int controllerId;
  float progress;
  bool operator==(const Report&) const = default;
};

// One connector on one object; the inputs under test are added to it and hooked up as its
// first frame does.
class Inputs : public ::testing::Test, public LineWorld {
 protected:
  // With a count above one, several inputs of the same type share the object and its receiver, and
  // the last one added is returned. The others can be reached through the connector by id.
  template <class T>
  T* Add(int count = 1) {
    object = engine::SceneObject::Create("Machine");
    // Inactive until the connector's list is complete, so the connector wakes with its inputs
    // already listed.
    object->SetActive(false);
    object->AddComponent<engine::BoxCollider>();
    object->AddComponent<QZCommon::QZRaycastReceiver>();
    connector = object->AddComponent<InputConnector>();
    T* input = nullptr;
    for (int i = 0; i < count; ++i) {
      input = object->AddComponent<T>();
      connector->inputSystems.push_back(engine::Ref<BaseInput>(input));
    }
    object->SetActive(true);
    // The listeners are added before the first frame, so no event is missed.
    connector->OnInputProgressing.Add([this](int id, float p, const engine::TypeInfo* kind) {
      reports.push_back({id, p});
      // A missing type is stored as an empty name, which keeps this list in step with the reports.
      kinds.push_back(kind ? kind->Name() : std::string());
    });
    connector->OnInputFullyPerformed.Add([this](int id) { completions.push_back(id); });
    host.StepFrames(1);
    return input;
  }
  // Calls the receiver directly, so neither a camera ray nor a screen position plays a part.
  void TapDown() { object->GetComponent<QZCommon::QZRaycastReceiver>()->OnReceiverTouch({}); }
  void TapUp() { object->GetComponent<QZCommon::QZRaycastReceiver>()->OnReceiverTouchAndRelease({}); }

  // Plain pointers into the world, which owns the objects. They stay null until Add is called.
  engine::SceneObject* object = nullptr;
  InputConnector* connector = nullptr;
  std::vector<Report> reports;
  std::vector<std::string> kinds;
  std::vector<int> completions;
};

TEST_F(Inputs, ATapInputCountsFingersDownAndStartsAgainAfterCompleting) {
  auto* tap = Add<TapInput>();
  tap->noOfTapsToComplete = 3;
  for (int i = 0; i < 4; ++i) TapDown();
  // The third tap reports 1.0 and completes, and the count goes back to zero, so the fourth
  // reports 1/3 again and not 4/3.
  EXPECT_EQ(reports, (std::vector<Report>{{0, 1 / 3.0f}, {0, 2 / 3.0f}, {0, 1.0f}, {0, 1 / 3.0f}}));
  EXPECT_EQ(completions, (std::vector<int>{0}));
  EXPECT_EQ(kinds.front(), "TapInput");
  // A tap that lifts is not a second tap.
  TapUp();
  EXPECT_EQ(reports.size(), 4u);
}

TEST_F(Inputs, ATapOnCooldownIsIgnoredAndDoesNotRestartIt) {
  auto* tap = Add<TapInput>();
  // Set high enough that no completion resets the count during the test.
  tap->noOfTapsToComplete = 10;
  tap->tapCooldown = 0.5f;
  TapDown();  // the cooldown also runs from the start of the scene
  EXPECT_EQ(tap->currentTapCount, 0);
  host.StepSeconds(1.0);
  TapDown();
  host.StepSeconds(0.3);
  TapDown();  // 0.3 s after the counted one
  host.StepSeconds(0.25);
  // Had the refused tap restarted the cooldown, this one would come only 0.25 s into it and be
  // refused too, leaving a count of 1.
  TapDown();  // 0.55 s after the counted one
  EXPECT_EQ(tap->currentTapCount, 2);
}

TEST_F(Inputs, AnInactiveInputCountsNothingButKeepsItsCount) {
  auto* tap = Add<TapInput>();
  // The two taps that count stay below three, so no completion clears the count before it is read.
  tap->noOfTapsToComplete = 3;
  TapDown();
  connector->ToggleAllInputs(false);
  TapDown();
  connector->ToggleAllInputs(true);
  TapDown();
  EXPECT_EQ(tap->currentTapCount, 2);
}

TEST_F(Inputs, TheConnectorNumbersItsInputsAndIgnoresIdsOutsideThem) {
  Add<TapInput>(3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(connector->GetInputController(i)->controllerId, i);
  EXPECT_EQ(connector->GetInputController(3), nullptr);
  EXPECT_EQ(connector->GetInputController(-1), nullptr);
  // There are three inputs, with ids 0 to 2, so 5 must be passed over without touching any of
  // them.
  connector->ToggleSpecificInput(5, false);
  connector->ToggleSpecificInput(1, false);
  EXPECT_TRUE(connector->GetInputController(0)->isActive);
  EXPECT_FALSE(connector->GetInputController(1)->isActive);
  // Every tap input on the object hears the same finger; the switched-off one stays silent.
  TapDown();
  // One tap completes an input here, so a single touch finishes inputs 0 and 2 in the order of
  // their ids.
  EXPECT_EQ(completions, (std::vector<int>{0, 2}));
}

TEST_F(Inputs, TapWaitAndTapClimbsForASecondThenNeedsTheFinalTap) {
  Add<TapWaitAndTapInput>();
  // The first release starts the climb. This input listens to the finger lifting, unlike the tap
  // input, which counts it going down.
  TapUp();
  host.StepSeconds(0.5);
  TapUp();  // too early: nothing
  EXPECT_TRUE(completions.empty());
  ASSERT_FALSE(reports.empty());
  EXPECT_LT(reports.back().progress, 1.0f);
  // 1.1 s since the first release, just past the one-second climb.
  host.StepSeconds(0.6);
  const size_t atFull = reports.size();
  host.StepSeconds(0.1);
  EXPECT_GT(reports.size(), atFull);  // still reported while full
  EXPECT_FLOAT_EQ(reports.back().progress, 1.0f);
  TapUp();
  EXPECT_EQ(completions, (std::vector<int>{0}));
  const size_t after = reports.size();
  host.StepSeconds(0.2);
  EXPECT_EQ(reports.size(), after);  // no longer waiting
}

TEST_F(Inputs, TapWaitWithoutAFinalTapCompletesByItself) {
  auto* input = Add<TapWaitAndTapInput>();
  input->doesNeedFinalTap = false;
  TapUp();
  // A little over the one-second climb; no second release follows, so the completion can come only
  // from the clock.
  host.StepSeconds(1.1);
  EXPECT_EQ(completions, (std::vector<int>{0}));
}

TEST_F(Inputs, RotationCompletesOnlyOncePastTheTarget) {
  auto* rotation = Add<RotationInput>();
  auto* wheel = Point("Wheel", {});
  rotation->transformsToRotate.push_back(engine::Ref<engine::Transform>(wheel));
  // Turns to and fro add up by size: eight times 90 makes 720, whereas the signed sum would be 0.
  for (int i = 0; i < 8; ++i) rotation->OnAngleChanged(i % 2 ? -90.0f : 90.0f);  // 720 in all
  EXPECT_TRUE(completions.empty());
  EXPECT_FLOAT_EQ(reports.back().progress, 1.0f);
  // Exactly 720 fills the progress but does not complete; the one degree beyond it does. The total
  // then restarts at 0, and the extra degree is not carried over.
  rotation->OnAngleChanged(1.0f);
  EXPECT_EQ(completions, (std::vector<int>{0}));
  EXPECT_FLOAT_EQ(rotation->totalDegreesRotated, 0.0f);
  // Switched off it still turns and reports, with the total unchanged.
  rotation->ToggleInput(false);
  rotation->OnAngleChanged(30.0f);
  // The 30 degrees are not added, so the report repeats the total of 0 left by the completion.
  EXPECT_FLOAT_EQ(reports.back().progress, 0.0f);
  EXPECT_EQ(kinds.back(), "RotationInput");
}

TEST_F(Inputs, ADragReportsItsStartUnderMinusOneAndCountsDropsOnTargetsOnly) {
  auto* drag = Add<DragInput>();
  auto* dragged = engine::SceneObject::Create("Dough");
  auto* targetObject = engine::SceneObject::Create("Tray");
  auto* target = targetObject->AddComponent<engine::BoxCollider>();
  auto* other = engine::SceneObject::Create("Table")->AddComponent<engine::BoxCollider>();
  drag->draggingObject = engine::Ref<engine::Transform>(dragged->GetTransform());
  // The place in this list is the id that a drop reports: the table is 0 and the tray is 1.
  drag->targetColliders.push_back(engine::Ref<engine::Collider>(other));
  drag->targetColliders.push_back(engine::Ref<engine::Collider>(target));
  drag->isReturningOnRelease = true;
  drag->noOfReleasesToComplete = 2;
  // The fields were filled in after Add had run its frame, so Start is called by hand to take them
  // in.
  drag->Start();

  drag->OnDragStarted();
  dragged->GetTransform()->SetPosition({3, 0, 0});
  drag->OnDragStopped();  // dropped on nothing
  // The single report is the start of the drag. A drop on nothing adds no report and does not
  // count as a release.
  EXPECT_EQ(reports, (std::vector<Report>{{-1, 0.0f}}));
  // Time for the dragged object to glide back from x = 3 to where it started.
  host.StepSeconds(0.3);
  EXPECT_NEAR(dragged->GetTransform()->Position().x, 0.0f, 1e-4f);

  drag->OnTriggerEntered(target);
  drag->OnTriggerEntered(other);
  drag->OnDragStopped();
  EXPECT_EQ(reports.back(), (Report{1, 0.5f}));  // the target touched first
  // With the tray left, the table is the one still touched, so the second drop reports id 0 and
  // 2/2, which completes.
  drag->OnTriggerExited(target);
  drag->OnDragStopped();
  EXPECT_EQ(reports.back(), (Report{0, 1.0f}));
  EXPECT_EQ(completions, (std::vector<int>{0}));
  EXPECT_EQ(drag->releaseCounter, 0);
}

TEST_F(Inputs, TriggerHitsCloserThanTheDelayCountOnce) {
  auto* trigger = Add<TriggerInput>();
  trigger->noOfTriggersToComplete = 5;
  host.StepSeconds(0.2);
  trigger->RegisterTrigger(0);
  host.StepSeconds(0.05);
  trigger->RegisterTrigger(0);  // refused, and the time stays
  host.StepSeconds(0.06);
  // 0.11 s after the counted hit but 0.06 s after the refused one. It counts because the delay
  // runs from the last counted hit.
  trigger->RegisterTrigger(0);
  EXPECT_EQ(trigger->currentTriggerCount, 2);
  // From here the number given to RegisterTrigger is reported in place of the input's own id of 0.
  trigger->sendTriggerIdAsInputId = true;
  host.StepSeconds(0.2);
  trigger->RegisterTrigger(4);
  // The third counted hit of five, reported under trigger 4.
  EXPECT_EQ(reports.back(), (Report{4, 3 / 5.0f}));
}

TEST_F(Inputs, TriggerHitsCountOnlyFromTheDraggedObjectInTheChosenState) {
  auto* trigger = Add<TriggerInput>();
  // Switched off again while the dragged object and the triggers are wired up.
  object->SetActive(false);
  auto* bee = engine::SceneObject::Create("Bee");
  bee->SetActive(false);
  auto* beeTrigger = bee->AddComponent<engine::SphereCollider>();
  auto* drag = bee->AddComponent<DragOnPlane>();
  bee->SetActive(true);
  auto* flowerObject = engine::SceneObject::Create("Flower");
  auto* checker = flowerObject->AddComponent<TriggerChecker>();
  trigger->dragObject = engine::Ref<engine::Transform>(bee->GetTransform());
  trigger->triggers.push_back(engine::Ref<TriggerChecker>(checker));
  trigger->draggingTriggers.push_back(engine::Ref<engine::Collider>(beeTrigger));
  object->SetActive(true);
  // Called by hand, because these fields were not yet set during the frame that Add ran.
  trigger->Start();
  host.StepSeconds(0.2);

  checker->OnTriggerEnter(beeTrigger);  // not dragged
  EXPECT_TRUE(reports.empty());
  // The input found the drag component by itself on the object it was given.
  ASSERT_EQ(trigger->dragOnPlane.Get(), drag);
  // Takes the other way in, past the checker's own event. The bee is still not being dragged, so
  // this is refused as well.
  trigger->OnChecker(TriggerInput::TriggerStates::Enter, checker, beeTrigger);
  EXPECT_TRUE(reports.empty());
}

}  // namespace
