/*
 * Runs child actions in list order. The index names the current child, and -1 means not started;
 * each update drives that child alone and moves on once it has ended.
 */
#include "toolkit/utilities/SequenceAction.h"

namespace QZCommon {

void SequenceAction::AddAction(TAction* action) {
  if (!action) return;
  // Initialised at once, so a child can also join after the sequence's own Init.
  action->Init();
  actions.emplace_back(action);
}

void SequenceAction::InitImplementation() {
  for (auto& action : actions) {
    if (action) action->Init();
  }
  currentExcuteIndex = -1;
}

void SequenceAction::ResetImplementation() {
  for (auto& action : actions) {
    if (action) action->Reset();
  }
  currentExcuteIndex = -1;
}

void SequenceAction::StartActionImplementation() {
  currentExcuteIndex = 0;
  if (!actions.empty() && actions[0]) actions[0]->StartAction();
}

void SequenceAction::CustomUpdate() {
  // After the last child the index equals the list size, so later updates stop here and do not
  // raise the end event again.
  if (currentExcuteIndex < 0 || currentExcuteIndex >= static_cast<int>(actions.size())) return;
  TAction* current = actions[static_cast<size_t>(currentExcuteIndex)].Get();
  if (current) current->CustomUpdate();
  // A child that is gone counts as done, so the sequence cannot stall on it.
  if (current && !current->IsActionEnd()) return;
  ++currentExcuteIndex;
  if (currentExcuteIndex < static_cast<int>(actions.size())) {
    if (TAction* next = actions[static_cast<size_t>(currentExcuteIndex)].Get()) next->StartAction();
    return;
  }
  ActionEnd();
}

}  // namespace QZCommon
