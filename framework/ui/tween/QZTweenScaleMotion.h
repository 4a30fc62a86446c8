#pragma once
#include "framework/ui/tween/QZTweenMotion.h"

namespace QZ::Base::Tween {

// Scales an object, or sizes a rectangle: on a rectangle it drives the size delta (width and height),
// not the scale.
class QZTweenScaleMotion : public QZTweenMotion {
  ENGINE_TYPE(QZTweenScaleMotion, QZTweenMotion)

 protected:
  engine::Vector3 ReadValue(const QZTweenMotionParams& param) const override;
  void WriteValue(const QZTweenMotionParams& param, const engine::Vector3& value) override;
};

}  // namespace QZ::Base::Tween
