#pragma once
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Callback.h"
#include "framework/ui/tween/QZTweenEaseType.h"
#include "framework/ui/tween/QZTweenMotionSpace.h"
#include "framework/ui/tween/QZTweenMotionTransformType.h"
#include "framework/ui/tween/QZTweenMotionType.h"

namespace QZ::Base::Tween {

// One queued motion. A value record: copies compare equal field by field, the callback included (a
// copied callback equals its original).
struct QZTweenMotionParams {
  QZTweenMotionType motionType = QZTweenMotionType::NONE;
  QZTweenMotionSpace motionSpace = QZTweenMotionSpace::NONE;
  QZTweenMotionTransformType transformType = QZTweenMotionTransformType::NONE;
  engine::Vector3 targetVector;
  float duration = 0.0f;
  QZTweenEaseType easeType = QZTweenEaseType::LinearNone;
  QZ::Base::Callback<> onMotionFinished;
  // Shakes only.
  engine::RectTransform::Axis axis = engine::RectTransform::Axis::Horizontal;
  float magnitude = 0.0f;

  friend bool operator==(const QZTweenMotionParams&, const QZTweenMotionParams&) = default;
};

}  // namespace QZ::Base::Tween
