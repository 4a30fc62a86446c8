/*
 * Turns the pushes and pose targets gathered between physics steps into one change of velocity and
 * pose. The Add and Move calls only store their input; Integrate spends it once per step, after
 * asking for mass properties that come from set values or are measured from the attached
 * colliders. Inputs and velocities are in world space, while centre and inertia are in the body's
 * unscaled axes, so the rotation converts between them. A sleeping body leaves Integrate early
 * until it is woken or finds a velocity or pose target waiting.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsService.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

constexpr float kSleepDelay = 0.4f;
// Floor for each inertia axis: a zero mass or a shape without thickness would otherwise make
// ApplyInverseInertia divide by zero.
constexpr float kMinInertia = 1e-6f;

bool IsZero(Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

}  // namespace

void Rigidbody::OnEnable() { World::Current().Service<PhysicsService>().AddBody(this); }

void Rigidbody::OnDisable() {
  // The service may already be gone when a component is disabled, so it is looked up and tested.
  if (auto* service = World::Current().FindService<PhysicsService>()) service->RemoveBody(this);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  // The mask sets or clears all three rotation bits together and leaves the position locks alone.
  constraints = freeze ? (constraints | kFreezeRotation) : (constraints & ~kFreezeRotation);
}

Vector3 Rigidbody::Position() const { return GetTransform()->Position(); }
void Rigidbody::SetPosition(Vector3 position) { GetTransform()->SetPosition(position); }
Quaternion Rigidbody::Rotation() const { return GetTransform()->Rotation(); }
void Rigidbody::SetRotation(Quaternion rotation) { GetTransform()->SetRotation(rotation); }

// Each mode has its own sum because Integrate scales them differently by step time and mass. A
// kinematic body drops the input.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force: force_ += force; break;
    case ForceMode::Acceleration: acceleration_ += force; break;
    case ForceMode::Impulse: impulse_ += force; break;
    case ForceMode::VelocityChange: velocityChange_ += force; break;
  }
  // A zero force must not wake the body or restart its quiet time, or a caller adding zero each
  // step would keep it awake.
  if (!IsZero(force)) WakeUp();
}

// Uses the rotation at the time of the call; turning the body before the step does not turn the
// stored force.
void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(Rotation() * force, mode); }

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force: torque_ += torque; break;
    case ForceMode::Acceleration: angularAcceleration_ += torque; break;
    case ForceMode::Impulse: angularImpulse_ += torque; break;
    case ForceMode::VelocityChange: angularVelocityChange_ += torque; break;
  }
  if (!IsZero(torque)) WakeUp();
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddTorque(Rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  AddForce(force, mode);
  // The lever arm runs from the centre of mass: a force of (0, 0, 10) applied at offset (1, 0, 0)
  // gives a torque of (0, -10, 0).
  AddTorque(Vector3::Cross(position - WorldCenterOfMass(), force), mode);
}

void Rigidbody::MovePosition(Vector3 position) {
  movePosition_ = position;
  hasMovePosition_ = true;
  WakeUp();
}

void Rigidbody::MoveRotation(Quaternion rotation) {
  moveRotation_ = rotation.Normalized();
  hasMoveRotation_ = true;
  WakeUp();
}

// Pending input is dropped too, so a push made before sleeping cannot act after waking. A pose
// target is kept, and the next Integrate wakes for it.
void Rigidbody::Sleep() {
  sleeping_ = true;
  velocity = Vector3::Zero();
  angularVelocity = Vector3::Zero();
  force_ = acceleration_ = impulse_ = velocityChange_ = Vector3::Zero();
  torque_ = angularAcceleration_ = angularImpulse_ = angularVelocityChange_ = Vector3::Zero();
}

void Rigidbody::WakeUp() {
  sleeping_ = false;
  quietTime_ = 0.0f;
}

// Boxes the attached colliders in the body's axes, then takes the box's middle as centre and its
// extents for the inertia. Without colliders the result is a zero centre and unit inertia,
// whatever the mass.
void Rigidbody::ShapeMassProperties(Vector3& center, Vector3& inertia) const {
  center = Vector3::Zero();
  inertia = {1.0f, 1.0f, 1.0f};
  const Transform* self = GetTransform();
  // Scale is left out so that the measured extents stay in world units.
  const Matrix4x4 toBody = Matrix4x4::TRS(self->Position(), self->Rotation(), Vector3::One()).Inverse();
  std::vector<Collider*> colliders;
  for (Collider* c : GetSceneObject()->GetComponentsInChildren<Collider>()) {
    // Colliders of a child that belong to another body must not count here.
    if (c->Enabled() && c->AttachedRigidbody() == this) colliders.push_back(c);
  }
  if (colliders.empty()) return;
  Vector3 lo, hi;
  for (size_t i = 0; i < colliders.size(); ++i) {
    const Bounds local = colliders[i]->LocalBounds();
    const Matrix4x4 m = toBody * colliders[i]->GetTransform()->LocalToWorldMatrix();
    // The bits of k choose min or max per axis: k = 5 is max x, min y, max z. Every corner is
    // needed, since a rotated collider can have any of them outermost.
    for (int k = 0; k < 8; ++k) {
      Vector3 corner{(k & 1) ? local.Max().x : local.Min().x, (k & 2) ? local.Max().y : local.Min().y,
                     (k & 4) ? local.Max().z : local.Min().z};
      Vector3 p = m.MultiplyPoint3x4(corner);
      if (i == 0 && k == 0) lo = hi = p;
      lo = Vector3::Min(lo, p);
      hi = Vector3::Max(hi, p);
    }
  }
  center = (lo + hi) * 0.5f;
  const Vector3 s = hi - lo;
  const float m = std::max(mass, 0.0f);
  // Solid sphere, 2/5 m r²: mass 1 and width 1 give r = 0.5 and 0.1 on each axis.
  if (colliders.size() == 1 && dynamic_cast<SphereCollider*>(colliders[0])) {
    const float r = s.x * 0.5f;
    const float i = 0.4f * m * r * r;
    inertia = {i, i, i};
  } else {
    // Solid box: mass 12 and size (1, 2, 3) give (13, 10, 5).
    inertia = {m / 12.0f * (s.y * s.y + s.z * s.z), m / 12.0f * (s.x * s.x + s.z * s.z),
               m / 12.0f * (s.x * s.x + s.y * s.y)};
  }
  inertia = Vector3::Max(inertia, {kMinInertia, kMinInertia, kMinInertia});
}

void Rigidbody::MassProperties(Vector3& center, Vector3& inertia) const {
  // With both values set, the walk over the colliders is skipped.
  if (customCenter_ && customInertia_) {
    center = center_;
    inertia = inertia_;
    return;
  }
  ShapeMassProperties(center, inertia);
  if (customCenter_) center = center_;
  if (customInertia_) inertia = inertia_;
}

Vector3 Rigidbody::CenterOfMass() const {
  Vector3 center, inertia;
  MassProperties(center, inertia);
  return center;
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
  center_ = local;
  customCenter_ = true;
}

Vector3 Rigidbody::WorldCenterOfMass() const { return Position() + Rotation() * CenterOfMass(); }

Vector3 Rigidbody::InertiaTensor() const {
  Vector3 center, inertia;
  MassProperties(center, inertia);
  return inertia;
}

void Rigidbody::SetInertiaTensor(Vector3 inertia) {
  inertia_ = Vector3::Max(inertia, {kMinInertia, kMinInertia, kMinInertia});
  customInertia_ = true;
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
  return velocity + Vector3::Cross(angularVelocity, worldPoint - WorldCenterOfMass());
}

// The inertia is diagonal only in the body's axes, so the torque is turned into them, divided per
// axis and turned back.
Vector3 Rigidbody::ApplyInverseInertia(Vector3 torque, Quaternion q, Vector3 inertia) const {
  Vector3 local = Quaternion::Inverse(q) * torque;
  local = {local.x / inertia.x, local.y / inertia.y, local.z / inertia.z};
  return q * local;
}

void Rigidbody::IntegrateKinematic() {
  Transform* t = GetTransform();
  if (hasMovePosition_ && hasMoveRotation_) t->SetPositionAndRotation(movePosition_, moveRotation_);
  else if (hasMovePosition_) t->SetPosition(movePosition_);
  else if (hasMoveRotation_) t->SetRotation(moveRotation_);
  hasMovePosition_ = hasMoveRotation_ = false;
  // Input gathered before the body became kinematic is discarded, so it cannot kick in when the
  // body turns dynamic again.
  force_ = acceleration_ = impulse_ = velocityChange_ = Vector3::Zero();
  torque_ = angularAcceleration_ = angularImpulse_ = angularVelocityChange_ = Vector3::Zero();
}

void Rigidbody::Integrate(float dt, Vector3 gravity) {
  if (isKinematic) {
    IntegrateKinematic();
    return;
  }
  if (sleeping_) {
    // The velocities are public and can be written without a WakeUp call, so they are checked
    // here.
    if (IsZero(velocity) && IsZero(angularVelocity) && !hasMovePosition_ && !hasMoveRotation_) return;
    WakeUp();
  }
  Transform* t = GetTransform();
  const Vector3 p = t->Position();
  const Quaternion q = t->Rotation();
  Vector3 center, inertia;
  MassProperties(center, inertia);
  // Without a positive mass, Force and Impulse input has no effect, while gravity, Acceleration
  // and VelocityChange still act.
  const float invMass = mass > 0.0f ? 1.0f / mass : 0.0f;
  // With dt 0.02 and mass 2, a force of 10 adds 0.1 to the velocity and an impulse of 10 adds 5.
  velocity += (force_ * invMass + acceleration_ + (useGravity ? gravity : Vector3::Zero())) * dt + impulse_ * invMass +
              velocityChange_;
  const bool pushed = !IsZero(torque_) || !IsZero(angularImpulse_);
  if (pushed) angularVelocity += ApplyInverseInertia(torque_ * dt + angularImpulse_, q, inertia);
  angularVelocity += angularAcceleration_ * dt + angularVelocityChange_;
  force_ = acceleration_ = impulse_ = velocityChange_ = Vector3::Zero();
  torque_ = angularAcceleration_ = angularImpulse_ = angularVelocityChange_ = Vector3::Zero();

  // Clamped at zero because strong drag would reverse the motion: drag 60 at dt 0.02 gives a
  // factor of -0.2.
  velocity *= std::max(0.0f, 1.0f - drag * dt);
  angularVelocity *= std::max(0.0f, 1.0f - angularDrag * dt);
  // Runs after all input is added, so nothing is left on a locked axis. Shifting the X bit reaches
  // Y and Z: 2, 4, 8 and 16, 32, 64.
  for (int axis = 0; axis < 3; ++axis) {
    if (constraints & (kFreezePositionX << axis)) velocity[axis] = 0.0f;
    if (constraints & (kFreezeRotationX << axis)) angularVelocity[axis] = 0.0f;
  }
  const float spin = angularVelocity.Magnitude();
  // Scales the whole vector, which keeps the spin axis. The test for zero spin matters when the
  // limit is negative.
  if (spin > maxAngularVelocity && spin > 0.0f) angularVelocity *= std::max(0.0f, maxAngularVelocity) / spin;

  Quaternion newQ = q;
  if (hasMoveRotation_) {
    newQ = moveRotation_;
  } else if (const float w = angularVelocity.Magnitude(); w > 0.0f) {
    // The axis is in world space, so the turn multiplies from the left. At 7 rad/s and dt 0.02 it
    // is 0.14 rad, about 8 degrees.
    newQ = (Quaternion::AngleAxis(w * dt * Mathf::Rad2Deg, angularVelocity / w) * q).Normalized();
  }
  Vector3 newP;
  if (hasMovePosition_) {
    newP = movePosition_;
  } else {
    // The centre of mass carries the linear motion; the body turns about it.
    newP = p + q * center + velocity * dt - newQ * center;
    // Turning about an off-origin centre shifts the origin even at zero velocity, so locked axes
    // are put back.
    for (int axis = 0; axis < 3; ++axis) {
      if (constraints & (kFreezePositionX << axis)) newP[axis] = p[axis];
    }
  }
  hasMovePosition_ = hasMoveRotation_ = false;
  const bool moved = newP.x != p.x || newP.y != p.y || newP.z != p.z;
  const bool turned = newQ.x != q.x || newQ.y != q.y || newQ.z != q.z || newQ.w != q.w;
  if (moved && turned) t->SetPositionAndRotation(newP, newQ);
  else if (moved) t->SetPosition(newP);
  else if (turned) t->SetRotation(newQ);

  // Mass is left out: at the default threshold of 0.005, a body that does not spin counts as quiet
  // below a speed of 0.1.
  const float energy = 0.5f * (velocity.SqrMagnitude() + angularVelocity.SqrMagnitude());
  if (energy >= sleepThreshold) {
    quietTime_ = 0.0f;
    return;
  }
  quietTime_ += dt;
  if (quietTime_ >= kSleepDelay) Sleep();
}

}  // namespace engine
