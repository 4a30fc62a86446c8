#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/tween/QZTweenMotionParams.h"

namespace QZ::Base::Tween {

// One running motion: a component that lives on the tweened object from the motion's start to its
// end, stepping its routine once per frame by the scaled frame time. The first step runs in the frame
// the motion starts; the finished callback comes one frame after the final value was written.
class QZTweenMotion : public engine::Component {
  ENGINE_TYPE(QZTweenMotion, engine::Component)

 public:
  using FinishedCallback = std::function<void(const QZTweenMotionParams&, QZTweenMotion*)>;

  // Filled when the motion starts: the object's transform for GENERAL records, its rectangle for RECT.
  engine::Ref<engine::Transform> targetTransform;
  engine::Ref<engine::RectTransform> targetRectTransform;

  bool IsBehaviour() const override { return false; }

  // Starts the motion's routine; its first step runs now.
  void Run(const QZTweenMotionParams& param, FinishedCallback onMotionFinished);
  // Stops the routine where it is; the property keeps its last value.
  void Stop();

 protected:
  virtual engine::Routine Animate(QZTweenMotionParams param, FinishedCallback onMotionFinished);
  // The driven property of the record's transform, as three numbers.
  virtual engine::Vector3 ReadValue(const QZTweenMotionParams& param) const = 0;
  virtual void WriteValue(const QZTweenMotionParams& param, const engine::Vector3& value) = 0;

  // Progress after one more frame, clamped to 0..1. A duration of zero or less ends at once.
  static float Advance(float progress, float duration);
  // True once the tweened object (or one above it) is being destroyed: its motions end silently.
  bool ObjectGoing() const;
  bool IsRect(const QZTweenMotionParams& param) const {
    return param.transformType == QZTweenMotionTransformType::RECT;
  }
  // The rectangle of a RECT record, else the transform. A RECT record on an object without a rectangle
  // raises the dead-reference error, which ends the routine with a log line.
  engine::Transform& DrivenTransform(const QZTweenMotionParams& param) const {
    if (IsRect(param)) return *targetRectTransform;
    return *targetTransform;
  }

 private:
  engine::RoutineHandle routine_;
};

}  // namespace QZ::Base::Tween
