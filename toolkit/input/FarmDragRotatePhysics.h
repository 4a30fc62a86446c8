#pragma once
#include "toolkit/input/FarmDragRotate.h"

namespace QZCommon {

// The drag-rotate of a rigid body: each physics step applies torque in proportion to the
// finger's angle change, and every change of the object's own local angle about the axis is
// reported through OnAngleChanged (previous minus current). Needs a rigid body.
class FarmDragRotatePhysics : public FarmDragRotate {
  ENGINE_TYPE(FarmDragRotatePhysics, FarmDragRotate)

 public:
  float maxAngularVelocity = 7.0f;
  float rotationPower = 1.0f;

  engine::Event<float> OnAngleChanged;

  static void Reflect(engine::Fields<FarmDragRotatePhysics>& fields) {
    fields.Add("maxAngularVelocity", &FarmDragRotatePhysics::maxAngularVelocity)
        .Add("rotationPower", &FarmDragRotatePhysics::rotationPower);
  }

  void Awake() override;

 protected:
  void ApplySpecificBehaviourOnTouch(const QZRaycastHit& hit) override;
  void ApplySpecificBehaviourOnUpdateWhileDragging() override {}
  void ApplySpecificBehaviourOnFixedUpdateWhileDragging() override;
  void ApplySpecificBehaviourOnUpdateWhenNotDragged() override;
  void ApplySpecificBehaviourOnFixedUpdateWhenNotDragged() override {}

 private:
  float LocalAngle() const;
  void ReportAngle();
};

}  // namespace QZCommon
