/*
 * Chooses what a cow does next. A state that finishes by itself reaches StateComplete, which picks
 * the successor, while taps and outside callers go through SwitchCowState, which first drops the
 * timer and the running state. After a walk, chance decides between dung, a moo and a timed rest
 * that leads to the next walk. Cows share the milking spot and the dung count through CowHerdHub.
 */
#include "game/farm/brains/AiCowBrain.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/loop/Clock.h"
#include "engine/loop/World.h"
#include "game/farm/brains/AiCowStateBrush.h"
#include "game/farm/brains/AiCowStateDoneWithMilking.h"
#include "game/farm/brains/AiCowStateEat.h"
#include "game/farm/brains/AiCowStateGettingBeamedUp.h"
#include "game/farm/brains/AiCowStateIdle.h"
#include "game/farm/brains/AiCowStateMilked.h"
#include "game/farm/brains/AiCowStateMoo.h"
#include "game/farm/brains/AiCowStateMoveToRandomPoint.h"
#include "game/farm/brains/AiCowStatePoo.h"
#include "game/farm/brains/AiCowStateWaitToGetBeamedUp.h"
#include "game/farm/brains/AiCowStateWalkToMilkingSpot.h"
#include "game/farm/brains/CowHerdHub.h"

namespace farm {

std::string_view CowAIStateName(CowAIStates state) {
  // Indexed by the enumeration's value, so the order must match CowAIStates. A value outside the
  // table gives an empty name; a negative one becomes a huge index and fails the same check.
  static constexpr std::array<std::string_view, 11> kNames{
      "Idle", "Walking", "Eating", "WalkToMilkingSpot", "Milked", "DoneWithMilking",
      "Poo", "WaitToGetBeamedUp", "GettingBeamedUp", "Moo", "Brush"};
  const auto i = static_cast<size_t>(state);
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

// The position of each state must equal its CowAIStates value, because GetState and
// GetEnumFromState convert by index. Milked, for example, is the fifth entry and so index 4.
void AiCowBrain::CreateStates() {
  states.clear();
  states.push_back(std::make_unique<AiCowStateIdle>());
  states.push_back(std::make_unique<AiCowStateMoveToRandomPoint>());
  states.push_back(std::make_unique<AiCowStateEat>());
  states.push_back(std::make_unique<AiCowStateWalkToMilkingSpot>());
  states.push_back(std::make_unique<AiCowStateMilked>());
  states.push_back(std::make_unique<AiCowStateDoneWithMilking>());
  states.push_back(std::make_unique<AiCowStatePoo>());
  states.push_back(std::make_unique<AiCowStateWaitToGetBeamedUp>());
  states.push_back(std::make_unique<AiCowStateGettingBeamedUp>());
  states.push_back(std::make_unique<AiCowStateMoo>());
  states.push_back(std::make_unique<AiCowStateBrush>());
}

// Replaces the base Start but still begins with states[0]. This Idle sets no timer, so the cow
// stands until StartAI, a tap or another outside switch.
void AiCowBrain::Start() {
  SwitchState(CowAIStates::Idle);
  if (!raycastReceiver) raycastReceiver = engine::Ref<QZCommon::QZRaycastReceiver>(GetComponent<QZCommon::QZRaycastReceiver>());
  if (raycastReceiver) Listen(raycastReceiver->OnTouch, [this](QZCommon::QZRaycastHit hit) { OnTapped(hit); });
}

void AiCowBrain::OnDestroy() {
  // The delayed call captures this brain, so it must not outlive it.
  Helper::CancelInvoke(activateInvoke);
  activateInvoke = {};
  AiBaseBrain::OnDestroy();
}

void AiCowBrain::StartAI() { SwitchCowState(CowAIStates::Walking); }

void AiCowBrain::SwitchCowState(CowAIStates newState) {
  // Without this, a walk still pending from WaitAndThenWalk would later interrupt the new state.
  Helper::CancelInvoke(activateInvoke);
  activateInvoke = {};
  if (currentState) currentState->Cancel();
  SwitchState(newState);
}

void AiCowBrain::SwitchState(CowAIStates value) {
  // Written before the state starts: if it completes inside its own Start, a nested SwitchState
  // follows, and that later value must remain.
  currentCowState = value;
  engine::Log::Info(GetSceneObject()->Name() + " is " + std::string(CowAIStateName(value)) + ".");
  StartNewState(GetState(value));
}

void AiCowBrain::OnTapped(QZCommon::QZRaycastHit /*hit*/) {
  if (currentCowState != CowAIStates::Idle && currentCowState != CowAIStates::Walking) return;
  const float now = engine::Time::time();
  // A tap accepted at 10.0 blocks one at 11.5 but not one at 12.0. Ignored taps leave lastCowTap
  // alone, so they do not extend the wait.
  if (now - lastCowTap < _tapCooldown) return;
  lastCowTap = now;
  SwitchCowState(CowAIStates::Moo);
}

void AiCowBrain::StateComplete(AiBaseState* stateCompleted) {
  switch (GetEnumFromState(stateCompleted)) {
    case CowAIStates::Walking:
      ChooseDefaultAction();
      break;
    case CowAIStates::Eating: {
      CowHerdHub* hub = CowHerdHub::Current();
      // A missing hub counts as a taken spot, and the cow carries on as after a walk.
      if (!hub || hub->IsMilkSpotReserved()) {
        ChooseDefaultAction();
        break;
      }
      // Reserved before the walk begins, so another cow that finishes eating meanwhile finds the
      // spot taken.
      hub->ReserveMilkingSpot(this);
      SwitchState(CowAIStates::WalkToMilkingSpot);
      break;
    }
    case CowAIStates::WalkToMilkingSpot:
      SwitchState(CowAIStates::Milked);
      break;
    case CowAIStates::DoneWithMilking:
    case CowAIStates::Poo:
    case CowAIStates::Moo:
    case CowAIStates::Brush:
      SwitchState(CowAIStates::Walking);
      break;
    // Idle, Milked and the two beaming states have no successor here. Idle is ended by its timer,
    // the others by a switch from outside.
    default:
      break;
  }
}

// With room for dung the odds are about 10% dung, 9% moo (a tenth of the remaining 90%) and 81%
// rest. Without room or a hub, a first roll of 0.05 is passed over and the second roll gives 10%
// moo and 90% rest.
void AiCowBrain::ChooseDefaultAction() {
  auto& random = engine::World::Current().GetRandom();
  CowHerdHub* hub = CowHerdHub::Current();
  if (random.Range(0.0f, 1.0f) <= 0.1f && hub && hub->CanSpawnPoop()) {
    SwitchState(CowAIStates::Poo);
    hub->SetNoOfPoops(hub->NoOfPoops() + 1);
    return;
  }
  if (random.Range(0.0f, 1.0f) <= 0.1f) {
    SwitchState(CowAIStates::Moo);
    return;
  }
  WaitAndThenWalk();
}

void AiCowBrain::WaitAndThenWalk() {
  SwitchState(CowAIStates::Idle);
  const float wait = engine::World::Current().GetRandom().Range(0.5f, 3.0f);
  // The handle is kept so that SwitchCowState and OnDestroy can cancel the walk.
  activateInvoke = Helper::Invoke(this, [this] { RandomlyWalk(); }, wait);
}

void AiCowBrain::RandomlyWalk() {
  // The call has fired, so its handle is dropped. The switch below then cancels Idle, which does
  // not reach StateComplete.
  activateInvoke = {};
  SwitchState(CowAIStates::Walking);
}

}  // namespace farm
