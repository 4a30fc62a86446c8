/*
 * Runs the tweens of one object one at a time. RunMotion appends a record and RunStack starts the
 * head by adding the matching motion component; the head stays in the queue while it runs. When
 * the motion reports its end, OnMotionFinished removes the record, calls its callback, destroys
 * the component and starts the next. isRunning keeps RunStack from starting a second motion.
 */
#include "framework/ui/tween/QZTweenObjManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/tween/QZTweenMoveMotion.h"
#include "framework/ui/tween/QZTweenRotateMotion.h"
#include "framework/ui/tween/QZTweenScaleMotion.h"
#include "framework/ui/tween/QZTweenShakeMotion.h"

namespace QZ::Base::Tween {

void QZTweenObjManager::RunMotion(const QZTweenMotionParams& motionParams) {
  tweenMotionStack.push_back(motionParams);
  RunStack();
}

void QZTweenObjManager::StopCurrent(bool fireOnFinishedEvent) {
  if (tweenMotionStack.empty()) return;
  Stop(fireOnFinishedEvent);
  // Checked again because the callback fired by Stop may have emptied the queue.
  if (!tweenMotionStack.empty()) tweenMotionStack.pop_front();
  RunStack();
}

void QZTweenObjManager::StopAll(bool fireOnFinishedEvent) {
  Stop(fireOnFinishedEvent);
  tweenMotionStack.clear();
}

void QZTweenObjManager::Stop(bool fireOnFinishedEvent) {
  if (tweenMotionStack.empty()) return;
  QZTweenMotion* motion = currentMotion_.Get();
  if (motion) motion->Stop();
  // isRunning is still true here, so a motion asked for by the callback is queued and does not
  // start yet.
  if (fireOnFinishedEvent) InvokeFinished(tweenMotionStack.front());
  if (motion) engine::Object::Destroy(motion);
  currentMotion_ = nullptr;
  isRunning = false;
}

void QZTweenObjManager::RunStack() {
  if (tweenMotionStack.empty() || isRunning) return;
  const QZTweenMotionParams head = tweenMotionStack.front();
  QZTweenMotion* motion = AddMotion(head.motionType);
  if (!motion) {
    engine::Log::Error("QZTweenObjManager: a motion without a motion type on '" + GetSceneObject()->Name() +
                       "' was dropped");
    // The record goes without its callback, and the next one is tried, so it cannot block the
    // queue.
    tweenMotionStack.pop_front();
    RunStack();
    return;
  }
  currentMotion_ = motion;
  isRunning = true;
  engine::Ref<QZTweenObjManager> self(this);
  motion->Run(head, [self](const QZTweenMotionParams& param, QZTweenMotion* finished) {
    if (self) self->OnMotionFinished(param, finished);
  });
}

void QZTweenObjManager::OnMotionFinished(const QZTweenMotionParams& param, QZTweenMotion* motionToDestroy) {
  isRunning = false;
  currentMotion_ = nullptr;
  auto it = std::find(tweenMotionStack.begin(), tweenMotionStack.end(), param);
  if (it != tweenMotionStack.end()) {
    // Copied because erase destroys the entry before its callback runs. The callback may already
    // start the next motion: with A and B queued, a callback of A that asks for C starts B at
    // once, and the RunStack below then does nothing.
    const QZTweenMotionParams finished = *it;
    tweenMotionStack.erase(it);
    InvokeFinished(finished);
  }
  engine::Object::Destroy(motionToDestroy);
  RunStack();
}

QZTweenMotion* QZTweenObjManager::AddMotion(QZTweenMotionType type) {
  engine::SceneObject* object = GetSceneObject();
  switch (type) {
    case QZTweenMotionType::MOVE: return object->AddComponent<QZTweenMoveMotion>();
    case QZTweenMotionType::SCALE: return object->AddComponent<QZTweenScaleMotion>();
    case QZTweenMotionType::ROTATE: return object->AddComponent<QZTweenRotateMotion>();
    case QZTweenMotionType::SHAKE: return object->AddComponent<QZTweenShakeMotion>();
    case QZTweenMotionType::NONE: break;
  }
  return nullptr;
}

void QZTweenObjManager::InvokeFinished(const QZTweenMotionParams& param) {
  if (!param.onMotionFinished) return;
  // A failing callback must not leave the queue stuck behind it.
  engine::GuardedCall("A tween's finished callback threw", param.onMotionFinished);
}

}  // namespace QZ::Base::Tween
