#pragma once
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ui/tween/QZTweenMotion.h"
#include "framework/ui/tween/QZTweenMotionParams.h"

namespace QZ::Base::Tween {

// The motion queue of one tweened object, first in first out; the head is the running motion. Added
// to the object at its first tween and kept there; it dies with the object, and with it every pending
// callback.
class QZTweenObjManager : public engine::Component {
  ENGINE_TYPE(QZTweenObjManager, engine::Component)

 public:
  bool IsBehaviour() const override { return false; }

  bool IsRunning() const { return isRunning; }
  const std::deque<QZTweenMotionParams>& TweenMotionStack() const { return tweenMotionStack; }

  // Queues the motion and starts it when nothing runs.
  void RunMotion(const QZTweenMotionParams& motionParams);
  // Ends the running motion (with its callback when asked) and starts the next one.
  void StopCurrent(bool fireOnFinishedEvent);
  // Ends the running motion (with its callback when asked) and drops every queued one.
  void StopAll(bool fireOnFinishedEvent);

 private:
  void Stop(bool fireOnFinishedEvent);
  void RunStack();
  void OnMotionFinished(const QZTweenMotionParams& param, QZTweenMotion* motionToDestroy);
  QZTweenMotion* AddMotion(QZTweenMotionType type);
  static void InvokeFinished(const QZTweenMotionParams& param);

  std::deque<QZTweenMotionParams> tweenMotionStack;
  bool isRunning = false;
  engine::Ref<QZTweenMotion> currentMotion_;
};

}  // namespace QZ::Base::Tween
