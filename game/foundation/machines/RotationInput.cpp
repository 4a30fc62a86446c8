/*
 * Turns drag angle changes into rotation of the listed transforms and into a running total,
 * reported as a fraction and cleared on completion.
 */
#include "game/foundation/machines/RotationInput.h"

#include <cmath>

namespace farm {

void RotationInput::Awake() {
  localTransform = engine::Ref<engine::Transform>(GetTransform());
  dragRotate = engine::Ref<QZCommon::FarmDragRotatePhysics>(GetComponent<QZCommon::FarmDragRotatePhysics>());
  if (dragRotate) Listen(dragRotate->OnAngleChanged, [this](float delta) { OnAngleChanged(delta); });
}

void RotationInput::OnAngleChanged(float delta) {
  // The absolute value makes turning either way count: +30 then -30 adds 60. While inactive, the
  // transforms still turn but the total stands still.
  if (isActive) totalDegreesRotated += std::fabs(delta);
  engine::Vector3 axis = engine::Vector3::Forward();
  if (dragRotate && dragRotate->axis == QZCommon::FarmDragRotate::Axis::X) axis = engine::Vector3::Right();
  if (dragRotate && dragRotate->axis == QZCommon::FarmDragRotate::Axis::Y) axis = engine::Vector3::Up();
  for (auto& t : transformsToRotate) {
    if (t) t->Rotate(axis, delta, engine::Space::Self);
  }
  InputProgressing(totalDegreesRotated / degreesRotatedToFinish, GetTypeInfo());
  // Exactly 720 of 720 is not enough; what lies beyond is dropped, not carried over.
  if (totalDegreesRotated > degreesRotatedToFinish) {
    InputComplete();
    totalDegreesRotated = 0.0f;
  }
}

}  // namespace farm
