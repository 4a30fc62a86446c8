#pragma once
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Callback.h"
#include "framework/ui/tween/QZTweenEaseType.h"
#include "framework/ui/tween/QZTweenMotionParams.h"

namespace QZ::Base::Tween {

// Entry points of the framework's tweens. Each queues one motion on the object of the transform
// (adding its QZTweenObjManager on first use); motions of one object run one after another, in the
// order they were asked for. Without a duration a motion takes DEFAULT_DURATION, without an ease it is
// linear. The callback runs one frame after the final value was written.
class QZTweenTransform {
 public:
  using OnFinished = QZ::Base::Callback<>;
  using Axis = engine::RectTransform::Axis;

  static constexpr float DEFAULT_DURATION = 1.0f;

  // World position of any transform, a UI rectangle included.
  static void QZMove(engine::Transform* transform, engine::Vector3 target, OnFinished onMotionFinished = {});
  static void QZMove(engine::Transform* transform, engine::Vector3 target, QZTweenEaseType easeType,
                     OnFinished onMotionFinished = {});
  static void QZMove(engine::Transform* transform, engine::Vector3 target, float duration, QZTweenEaseType easeType,
                     OnFinished onMotionFinished = {});

  // Local position.
  static void QZMoveLocal(engine::Transform* transform, engine::Vector3 target, OnFinished onMotionFinished = {});
  static void QZMoveLocal(engine::Transform* transform, engine::Vector3 target, QZTweenEaseType easeType,
                          OnFinished onMotionFinished = {});
  static void QZMoveLocal(engine::Transform* transform, engine::Vector3 target, float duration,
                          QZTweenEaseType easeType, OnFinished onMotionFinished = {});
  // Anchored position of a UI rectangle.
  static void QZMoveLocal(engine::RectTransform* transform, engine::Vector2 target, OnFinished onMotionFinished = {});
  static void QZMoveLocal(engine::RectTransform* transform, engine::Vector2 target, QZTweenEaseType easeType,
                          OnFinished onMotionFinished = {});
  static void QZMoveLocal(engine::RectTransform* transform, engine::Vector2 target, float duration,
                          QZTweenEaseType easeType, OnFinished onMotionFinished = {});

  // Local scale.
  static void QZScale(engine::Transform* transform, engine::Vector3 target, OnFinished onMotionFinished = {});
  static void QZScale(engine::Transform* transform, engine::Vector3 target, QZTweenEaseType easeType,
                      OnFinished onMotionFinished = {});
  static void QZScale(engine::Transform* transform, engine::Vector3 target, float duration, QZTweenEaseType easeType,
                      OnFinished onMotionFinished = {});
  // Width and height (the size delta) of a UI rectangle; its scale stays.
  static void QZScale(engine::RectTransform* transform, engine::Vector2 target, OnFinished onMotionFinished = {});
  static void QZScale(engine::RectTransform* transform, engine::Vector2 target, QZTweenEaseType easeType,
                      OnFinished onMotionFinished = {});
  static void QZScale(engine::RectTransform* transform, engine::Vector2 target, float duration,
                      QZTweenEaseType easeType, OnFinished onMotionFinished = {});

  // Local Euler angles in degrees, interpolated as plain numbers from the angles the engine reports.
  static void QZRotate(engine::Transform* transform, engine::Vector3 target, OnFinished onMotionFinished = {});
  static void QZRotate(engine::Transform* transform, engine::Vector3 target, QZTweenEaseType easeType,
                       OnFinished onMotionFinished = {});
  static void QZRotate(engine::Transform* transform, engine::Vector3 target, float duration, QZTweenEaseType easeType,
                       OnFinished onMotionFinished = {});
  static void QZRotate(engine::RectTransform* transform, engine::Vector3 target, OnFinished onMotionFinished = {});
  static void QZRotate(engine::RectTransform* transform, engine::Vector3 target, QZTweenEaseType easeType,
                       OnFinished onMotionFinished = {});
  static void QZRotate(engine::RectTransform* transform, engine::Vector3 target, float duration,
                       QZTweenEaseType easeType, OnFinished onMotionFinished = {});

  // A linear shake of the local position along `axis`.
  static void QZShake(engine::Transform* transform, Axis axis, float magnitude, OnFinished onMotionFinished = {});
  static void QZShake(engine::Transform* transform, Axis axis, float duration, float magnitude,
                      OnFinished onMotionFinished = {});
  // A shake of a UI rectangle's anchored position along `axis`.
  static void QZShake(engine::RectTransform* transform, Axis axis, float magnitude, OnFinished onMotionFinished = {});
  static void QZShake(engine::RectTransform* transform, Axis axis, float duration, QZTweenEaseType easeType,
                      float magnitude, OnFinished onMotionFinished = {});

  // The running motion of the object ends where it is, without its callback, and the next one starts.
  static void StopCurrent(engine::Transform* transform);
  // The running motion ends where it is and the queue is dropped, callbacks and all.
  static void StopAll(engine::Transform* transform);

 private:
  static QZTweenMotionParams Record(QZTweenMotionType type, QZTweenMotionSpace space,
                                    QZTweenMotionTransformType transformType, engine::Vector3 target, float duration,
                                    QZTweenEaseType easeType, OnFinished onMotionFinished);
  static void Queue(engine::Transform* transform, const QZTweenMotionParams& record);
};

}  // namespace QZ::Base::Tween
