#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/machines/BaseInput.h"
#include "toolkit/input/FarmDragRotatePhysics.h"

namespace farm {

// Adds up the degrees its drag-rotate turns and completes once they pass degreesRotatedToFinish.
class RotationInput : public BaseInput {
  ENGINE_TYPE(RotationInput, BaseInput)

 public:
  static void Reflect(engine::Fields<RotationInput>& f) {
    f.Add("degreesRotatedToFinish", &RotationInput::degreesRotatedToFinish)
        .Add("transformsToRotate", &RotationInput::transformsToRotate);
  }

  float degreesRotatedToFinish = 720.0f;
  std::vector<engine::Ref<engine::Transform>> transformsToRotate;
  engine::Ref<engine::Transform> localTransform;
  engine::Ref<QZCommon::FarmDragRotatePhysics> dragRotate;
  float totalDegreesRotated = 0.0f;

  void Awake() override;
  void Reset() override { totalDegreesRotated = 0.0f; }
  // `delta`: the previous angle minus the current one, in degrees.
  void OnAngleChanged(float delta);
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
