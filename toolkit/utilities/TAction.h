#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace QZCommon {

using TActionHandler = engine::Event<>;

// An action with a fixed life cycle: initialise, start, update, interrupt or end, reset. It has no
// driver of its own: whoever owns the root action calls CustomUpdate once per frame.
class TAction : public engine::Component {
  ENGINE_TYPE(TAction, engine::Component)

 public:
  TActionHandler actionStartEvent;
  TActionHandler actionEndEvent;

  void Init();
  void StartAction();
  void InterruptAction();
  void Reset();
  bool IsActionEnd() const { return isActionEnd; }
  bool IsActionRunning() const { return isActionRunning; }

  virtual void CustomUpdate() {}

  // The owner drives the action, not the frame loop.
  bool IsBehaviour() const override { return false; }

 protected:
  virtual void InitImplementation() {}
  virtual void StartActionImplementation() {}
  virtual void InterruptActionImplementation() {}
  virtual void ActionEndImplementation() {}
  virtual void ResetImplementation() {}

  // For derived actions when they are done.
  void ActionEnd();
  static void CallEvent(TActionHandler& eventToCall) {
    if (!eventToCall.Empty()) eventToCall.Raise();
  }

  bool isActionEnd = false;
  bool isActionRunning = false;
  bool initialized = false;
};

}  // namespace QZCommon
