/*
 * Lets the animation decide how long the jump lasts. Start switches to IntroRunning and listens
 * for clip switches, and the switch to Running completes the state.
 */
#include "game/farm/brains/AiChickenStateJump.h"

namespace farm {

void AiChickenStateJump::Initialize(engine::SceneObject* brain) {
  AiBaseState::Initialize(brain);
  chickenMovement = engine::Ref<ChickenMovement>(brain->GetComponent<ChickenMovement>());
  chickenAnimation = engine::Ref<ChickenAnimation>(brain->GetComponent<ChickenAnimation>());
}

void AiChickenStateJump::Start() {
  if (chickenType == ChickenTypes::Chicken && chickenMovement) chickenMovement->StartJump();
  if (!chickenAnimation) return;
  chickenAnimation->SwitchState(ChickenStates::IntroRunning);
  switchToken_ = chickenAnimation->OnSwitchingState.Add([this](ChickenStates state) { OnSwitching(state); });
}

void AiChickenStateJump::OnSwitching(ChickenStates state) {
  if (state != ChickenStates::Running) return;
  Complete(false);
}

void AiChickenStateJump::Complete(bool wasCanceled) {
  // A cancelled jump must not hear the clip later either.
  if (chickenAnimation && switchToken_) chickenAnimation->OnSwitchingState.Remove(switchToken_);
  // Cleared before the completion is raised, because the brain may start its next state within
  // that call; if it is this one again, its new token must not be wiped.
  switchToken_ = {};
  AiBaseState::Complete(wasCanceled);
}

}  // namespace farm
