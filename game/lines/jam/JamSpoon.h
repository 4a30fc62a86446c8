#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "toolkit/input/FarmDragRotatePhysics.h"

namespace farm {

// The stirring spoon: as the child turns the cooker's wheel, the spoon swings around the pot.
class JamSpoon : public engine::Component {
  ENGINE_TYPE(JamSpoon, engine::Component)

 public:
  static constexpr float _rotationBaseSpeed = 0.02f;
  static constexpr float _maxXRotation = 10.0f;
  static constexpr float _maxZRotation = 20.0f;

  static void Reflect(engine::Fields<JamSpoon>& f) {
    f.Add("FarmDragRotatePhysics", &JamSpoon::FarmDragRotatePhysics);
  }

  engine::Ref<QZCommon::FarmDragRotatePhysics> FarmDragRotatePhysics;
  // In radians.
  float spoonRotationCounter = 0.0f;

  void Start() override;
  void UpdateRotation(float angleDifference);

  bool IsBehaviour() const override { return true; }
};

}  // namespace farm
