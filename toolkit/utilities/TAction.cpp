/*
 * Wraps overridable hooks in fixed steps: start and end run their hook first, then set the flags,
 * then raise the event, so listeners see the new state.
 */
#include "toolkit/utilities/TAction.h"

#include "engine/core/Log.h"

namespace QZCommon {

void TAction::Init() {
  initialized = true;
  InitImplementation();
  isActionEnd = false;
  isActionRunning = false;
}

void TAction::StartAction() {
  if (!initialized) engine::Log::Warning("Are you sure you started the action before to initialize it on purpose ?");
  StartActionImplementation();
  isActionRunning = true;
  CallEvent(actionStartEvent);
}

void TAction::InterruptAction() {
  InterruptActionImplementation();
  // An interrupted action also runs the end hook and raises the end event.
  ActionEnd();
}

void TAction::ActionEnd() {
  ActionEndImplementation();
  isActionEnd = true;
  isActionRunning = false;
  CallEvent(actionEndEvent);
}

void TAction::Reset() {
  ResetImplementation();
  isActionEnd = false;
}

}  // namespace QZCommon
