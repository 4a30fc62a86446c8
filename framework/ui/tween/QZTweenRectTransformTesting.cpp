/*
 * Starts one tween on the object's UI rectangle from the fields set in the scene, and passes the
 * stop calls on to the same object's queue. Awake must have run first, since it stores the
 * rectangle the others use.
 */
#include "framework/ui/tween/QZTweenRectTransformTesting.h"

#include "framework/ui/tween/QZTweenTransform.h"

namespace QZ::Base::Tween {

// The cast gives null on an object with a plain transform, and RunTest then does nothing.
void QZTweenRectTransformTesting::Awake() { rectTransform_ = dynamic_cast<engine::RectTransform*>(GetTransform()); }

void QZTweenRectTransformTesting::RunTest() {
  engine::RectTransform* rect = rectTransform_.Get();
  if (!rect) return;
  // Moves and sizes use only x and y of testValue; a rotation takes all three.
  const engine::Vector2 flat{testValue.x, testValue.y};
  switch (testType) {
    case QZTweenMotionType::MOVE:
      if (testSpaceType == engine::Space::Self) {
        QZTweenTransform::QZMoveLocal(rect, flat, testDuration, easeType);
      } else {
        QZTweenTransform::QZMove(rect, engine::Vector3(flat), testDuration, easeType);
      }
      return;
    case QZTweenMotionType::SCALE: QZTweenTransform::QZScale(rect, flat, testDuration, easeType); return;
    case QZTweenMotionType::ROTATE: QZTweenTransform::QZRotate(rect, testValue, testDuration, easeType); return;
    case QZTweenMotionType::SHAKE:
      // A shake ignores testValue and easeType.
      QZTweenTransform::QZShake(rect, engine::RectTransform::Axis::Horizontal, testDuration,
                                QZTweenEaseType::LinearNone, testMagnitudeForShake);
      return;
    case QZTweenMotionType::NONE: return;
  }
}

void QZTweenRectTransformTesting::StopCurrent() { QZTweenTransform::StopCurrent(rectTransform_.Get()); }
void QZTweenRectTransformTesting::StopAll() { QZTweenTransform::StopAll(rectTransform_.Get()); }

}  // namespace QZ::Base::Tween
