#pragma once
#include <limits>

#include "toolkit/input/QZDrag.h"

namespace QZCommon {

// Turns its object about one axis of a rotation centre as the finger circles that centre: at
// each touching event, by the change of the angle the finger has swept since the drag began,
// filtered by direction, limited and scaled. After the release the object spins on and slows.
class FarmDragRotate : public QZDrag {
  ENGINE_TYPE(FarmDragRotate, QZDrag)

 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };
  enum class AllowedDirection { Both = 0, Positive = 1, Negative = 2 };

  Axis axis = Axis::X;
  AllowedDirection allowedDirection = AllowedDirection::Both;
  engine::Ref<engine::Camera> cameraToUse;
  engine::Ref<engine::Transform> customRotationPoint;
  bool useMinMax = true;
  float minAngle = std::numeric_limits<float>::lowest();
  float maxAngle = std::numeric_limits<float>::max();
  float rotationSpeed = 1.0f;
  float lastAngle = 0.0f;
  float idleRotationSpeed = 0.0f;
  float idleRotationSpeedEpsilon = 1.0f;
  float maxIdleSpeed = 45.0f;
  float idleDeceleration = 1.0f;
  bool autoStartStop = true;
  engine::Vector3 rotationAxis;
  float currentRotation = 0.0f;
  engine::Vector3 dragStartDirection;
  int currentFinger = -1;
  float lastDragAngle = 0.0f;
  float lastAngleDifference = 0.0f;

  engine::Event<QZDrag*> OnDecelerating;

  static void Reflect(engine::Fields<FarmDragRotate>& fields) {
    fields.Add("axis", &FarmDragRotate::axis)
        .Add("allowedDirection", &FarmDragRotate::allowedDirection)
        .Add("customRotationPoint", &FarmDragRotate::customRotationPoint)
        .Add("useMinMax", &FarmDragRotate::useMinMax)
        .Add("minAngle", &FarmDragRotate::minAngle)
        .Add("maxAngle", &FarmDragRotate::maxAngle)
        .Add("rotationSpeed", &FarmDragRotate::rotationSpeed)
        .Add("idleRotationSpeedEpsilon", &FarmDragRotate::idleRotationSpeedEpsilon)
        .Add("maxIdleSpeed", &FarmDragRotate::maxIdleSpeed)
        .Add("idleDeceleration", &FarmDragRotate::idleDeceleration)
        .Add("autoStartStop", &FarmDragRotate::autoStartStop);
  }

  engine::Transform* RotationCenter();
  float GetLastDragAngleDifference() const { return lastAngleDifference; }
  void StartDragging(int fingerId, engine::Camera* camera, engine::Vector3 grabPosition);
  void StopDragging();

  // Degrees, -180..180: atan2(normal . (from x to), from . to).
  static float SignedAngle(engine::Vector3 from, engine::Vector3 to, engine::Vector3 normal);
  // second - first, the short way round.
  static float GetAngleDifferece(float first, float second);
  // The direction filter, then rotationSpeed and, with useMinMax, the limits on currentRotation.
  float ClampAngle(float angle) const;

  void Awake() override;

 protected:
  void ApplySpecificBehaviourOnTouch(const QZRaycastHit& hit) override;
  void ApplySpecificBehaviourOnReleased(const QZTouch& touch) override;
  void ApplySpecificBehaviourOnUpdateWhileDragging() override;
  void ApplySpecificBehaviourOnUpdateWhenNotDragged() override;

  // The finger's angle about rotationAxis, from dragStartDirection.
  float CurrentDragAngle();
  // Where the finger's ray meets the plane through the centre facing the drag's camera; zero
  // when it does not meet it ahead.
  engine::Vector3 FingerPoint();
  void TurnBy(float degrees);
  // The release part of StopDragging: the finger is let go and the spin speed is taken.
  void EndMeasuring();
};

}  // namespace QZCommon
