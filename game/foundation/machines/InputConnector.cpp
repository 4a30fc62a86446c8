/*
 * Passes commands down to a machine's inputs and gathers their reports into two events.
 * InitializeInputs hands out the ids, so the id in a report can go straight back into
 * GetInputController.
 */
#include "game/foundation/machines/InputConnector.h"

namespace farm {

void InputConnector::InitializeInputs() {
  for (size_t i = 0; i < inputSystems.size(); ++i) {
    // An empty entry is skipped but keeps its index: in {A, empty, B}, B gets id 2.
    if (BaseInput* input = inputSystems[i].Get()) input->Initialize(static_cast<int>(i), this);
  }
}

void InputConnector::ToggleAllInputs(bool active) {
  for (auto& input : inputSystems) {
    if (input) input->ToggleInput(active);
  }
}

void InputConnector::ToggleSpecificInput(int controllerId, bool active) {
  if (BaseInput* input = GetInputController(controllerId)) input->ToggleInput(active);
}

BaseInput* InputConnector::GetInputController(int controllerId) const {
  // An id outside the list yields null, which ToggleSpecificInput treats as nothing to do.
  if (controllerId < 0 || controllerId >= static_cast<int>(inputSystems.size())) return nullptr;
  return inputSystems[controllerId].Get();
}

void InputConnector::ResetAllInputSystems() {
  for (auto& input : inputSystems) {
    if (input) input->Reset();
  }
}

void InputConnector::InputProgressing(int controllerId, float progress, const engine::TypeInfo* kind) {
  OnInputProgressing.Raise(controllerId, progress, kind);
}

void InputConnector::InputComplete(int controllerId) { OnInputFullyPerformed.Raise(controllerId); }

}  // namespace farm
