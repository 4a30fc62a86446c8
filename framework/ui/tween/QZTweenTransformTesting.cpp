/*
 * Starts one tween on the object's own transform from the fields set in the scene. Awake stores
 * the transform and RunTest picks the call by testType; repeated runs queue up behind each other.
 */
#include "framework/ui/tween/QZTweenTransformTesting.h"

#include "framework/ui/tween/QZTweenTransform.h"

namespace QZ::Base::Tween {

void QZTweenTransformTesting::Awake() { transform_ = GetTransform(); }

void QZTweenTransformTesting::RunTest() {
  engine::Transform* transform = transform_.Get();
  switch (testType) {
    case TestType::MOVEMENT:
      if (testSpaceType == engine::Space::Self) {
        QZTweenTransform::QZMoveLocal(transform, testValue, testDuration, easeType);
      } else {
        QZTweenTransform::QZMove(transform, testValue, testDuration, easeType);
      }
      return;
    case TestType::SCALE: QZTweenTransform::QZScale(transform, testValue, testDuration, easeType); return;
    case TestType::ROTATION: QZTweenTransform::QZRotate(transform, testValue, testDuration, easeType); return;
    case TestType::SHAKE:
      // Neither testValue nor easeType counts here: this overload is linear and needs only the
      // duration and the magnitude.
      QZTweenTransform::QZShake(transform, engine::RectTransform::Axis::Horizontal, testDuration,
                                testMagnitudeForShake);
      return;
  }
}

}  // namespace QZ::Base::Tween
