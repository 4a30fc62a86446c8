/*
 * Passes initialization, start, reset and updates on to the child actions, skipping empty
 * references, and ends once an update finds no child running.
 */
#include "toolkit/utilities/CompositeAction.h"

namespace QZCommon {

void CompositeAction::AddAction(TAction* action) {
  if (!action) return;
  // Initialized on adding, so a child that joins after the composite's own Init is ready too.
  action->Init();
  actions.emplace_back(action);
}

void CompositeAction::InitImplementation() {
  for (auto& action : actions) {
    if (action) action->Init();
  }
}

void CompositeAction::StartActionImplementation() {
  for (auto& action : actions) {
    if (action) action->StartAction();
  }
}

void CompositeAction::ResetImplementation() {
  for (auto& action : actions) {
    if (action) action->Reset();
  }
}

void CompositeAction::CustomUpdate() {
  bool updated = false;
  for (auto& action : actions) {
    if (!action || action->IsActionEnd()) continue;
    action->CustomUpdate();
    updated = true;
  }
  // With no children at all, the first update ends the composite.
  if (!updated && !isActionEnd) ActionEnd();
}

}  // namespace QZCommon
