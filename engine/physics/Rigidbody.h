#pragma once
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// How AddForce and AddTorque read their vector.
enum class ForceMode {
  Force = 0,           // mass-dependent, over the step
  Impulse = 1,         // mass-dependent, at once
  VelocityChange = 2,  // mass-independent, at once
  Acceleration = 5,    // mass-independent, over the step
};

// Axis locks, combinable. Rotation locks hold the angular velocity about the world axes.
enum RigidbodyConstraints : int {
  kFreezeNone = 0,
  kFreezePositionX = 2,
  kFreezePositionY = 4,
  kFreezePositionZ = 8,
  kFreezeRotationX = 16,
  kFreezeRotationY = 32,
  kFreezeRotationZ = 64,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

// A body moved by the physics step: gravity, forces, torque and drag are integrated at each
// fixed step and written to the transform. The physics step then keeps dynamic bodies out of
// static and kinematic colliders (see ContactSolver); dynamic bodies pass through each other. Kinematic bodies move
// only through MovePosition / MoveRotation (or their transform).
//
// Sleeping: a body whose motion stays below sleepThreshold (mass-normalised kinetic energy)
// for 0.4 s, or that is told to Sleep, stops integrating until a force, a move or a non-zero
// velocity wakes it.
class Rigidbody : public Component {
  ENGINE_TYPE(Rigidbody, Component)

 public:
  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  int constraints = kFreezeNone;
  // Radians per second.
  float maxAngularVelocity = 7.0f;
  float sleepThreshold = 0.005f;
  // Off: the body's colliders take part in no contact.
  bool detectCollisions = true;

  // World space; angular velocity in radians per second.
  Vector3 velocity;
  Vector3 angularVelocity;

  static void Reflect(Fields<Rigidbody>& fields) {
    fields.Add("mass", &Rigidbody::mass)
        .Add("drag", &Rigidbody::drag)
        .Add("angularDrag", &Rigidbody::angularDrag)
        .Add("useGravity", &Rigidbody::useGravity)
        .Add("isKinematic", &Rigidbody::isKinematic)
        .Add("constraints", &Rigidbody::constraints)
        .Add("maxAngularVelocity", &Rigidbody::maxAngularVelocity);
  }

  bool IsBehaviour() const override { return false; }

  bool FreezeRotation() const { return (constraints & kFreezeRotation) == kFreezeRotation; }
  void SetFreezeRotation(bool freeze);

  Vector3 Position() const;
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  // The force at a world point, which also turns the body about its centre of mass.
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  // Moves the body to the pose at the next physics step.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const { return sleeping_; }

  // Centre of mass in the body's own axes (unscaled, world units from its origin); by default
  // the middle of its colliders' shapes.
  Vector3 CenterOfMass() const;
  void SetCenterOfMass(Vector3 local);
  void ResetCenterOfMass() { customCenter_ = false; }
  Vector3 WorldCenterOfMass() const;
  // Diagonal inertia about the body's axes; by default from its colliders' shapes and mass.
  Vector3 InertiaTensor() const;
  void SetInertiaTensor(Vector3 inertia);
  void ResetInertiaTensor() { customInertia_ = false; }
  Vector3 GetPointVelocity(Vector3 worldPoint) const;

  // One fixed step, run by the physics world.
  void Integrate(float dt, Vector3 gravity);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShapeMassProperties(Vector3& center, Vector3& inertia) const;
  // The set values where given, else the shapes'.
  void MassProperties(Vector3& center, Vector3& inertia) const;
  Vector3 ApplyInverseInertia(Vector3 torque, Quaternion rotation, Vector3 inertia) const;
  void IntegrateKinematic();

  Vector3 force_;            // summed Force-mode input for the next step
  Vector3 acceleration_;     // summed Acceleration-mode input
  Vector3 impulse_;          // summed Impulse-mode input
  Vector3 velocityChange_;   // summed VelocityChange-mode input
  Vector3 torque_;
  Vector3 angularAcceleration_;
  Vector3 angularImpulse_;
  Vector3 angularVelocityChange_;
  bool hasMovePosition_ = false;
  bool hasMoveRotation_ = false;
  Vector3 movePosition_;
  Quaternion moveRotation_;
  bool sleeping_ = false;
  float quietTime_ = 0.0f;
  bool customCenter_ = false;
  Vector3 center_;
  bool customInertia_ = false;
  Vector3 inertia_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
