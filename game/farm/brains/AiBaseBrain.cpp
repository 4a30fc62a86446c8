/*
 * Drives a set of reusable states, of which at most one is current. Awake builds them and Start
 * runs the first. Each run is tied to the brain by one OnComplete subscription, which
 * OnStateComplete removes before the subclass may choose a successor.
 */
#include "game/farm/brains/AiBaseBrain.h"

namespace farm {

void AiBaseBrain::Awake() {
  CreateStates();
  InitializeStates();
  StoreDefaultState();
}

void AiBaseBrain::InitializeStates() {
  for (auto& state : states) state->Initialize(GetSceneObject());
}

void AiBaseBrain::StoreDefaultState() { defaultState = StateAt(0); }

void AiBaseBrain::Start() { StartNewState(defaultState); }

// Cancelling raises OnComplete at once, so OnStateComplete drops the old subscription while
// completeToken_ still belongs to it. A null newState leaves the brain without a state.
void AiBaseBrain::StartNewState(AiBaseState* newState) {
  if (currentState) currentState->Cancel();
  if (!newState) return;
  currentState = newState;
  // Subscribed before Start, because a state may complete inside its own Start.
  completeToken_ = newState->OnComplete.Add([this](AiBaseState* state, bool canceled) { OnStateComplete(state, canceled); });
  newState->Start();
}

void AiBaseBrain::Update() {
  if (currentState) currentState->Update();
}

void AiBaseBrain::OnStateComplete(AiBaseState* stateCompleted, bool wasCanceled) {
  if (stateCompleted != currentState) return;
  stateCompleted->OnComplete.Remove(completeToken_);
  completeToken_ = {};
  // Cleared before StateComplete, or the successor's StartNewState would cancel the state that has
  // just finished.
  currentState = nullptr;
  if (!wasCanceled) StateComplete(stateCompleted);
}

void AiBaseBrain::OnDestroy() {
  if (currentState) currentState->Cancel();
  currentState = nullptr;
}

// An unknown or null state also gives 0, the index of the default state.
int AiBaseBrain::IndexOf(const AiBaseState* state) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].get() == state) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace farm
