#pragma once
#include "framework/ui/tween/QZTweenMotion.h"

namespace QZ::Base::Tween {

// Shakes the local position (or a rectangle's anchored position) along one axis by random offsets
// that grow with the eased progress and die away over the last quarter; the object ends exactly at
// its rest position. A stopped shake stays where it was.
class QZTweenShakeMotion : public QZTweenMotion {
  ENGINE_TYPE(QZTweenShakeMotion, QZTweenMotion)

 protected:
  engine::Routine Animate(QZTweenMotionParams param, FinishedCallback onMotionFinished) override;
  engine::Vector3 ReadValue(const QZTweenMotionParams& param) const override;
  void WriteValue(const QZTweenMotionParams& param, const engine::Vector3& value) override;
};

}  // namespace QZ::Base::Tween
