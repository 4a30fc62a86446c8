/*
 * Caches a collider's world matrix and supplies the pose and hit helpers that shapes build on.
 * WorldMatrix first compares the transform epoch, then the recorded chain of local poses up to the
 * root, and rebuilds only when a link differs. Each rebuild raises the number that PoseVersion
 * reports. Enabling and disabling add the collider to the PhysicsService and take it out again.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/physics/PhysicsService.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

}  // namespace

Bounds Collider::GetBounds() const { return ComputeWorldBounds(); }

Rigidbody* Collider::AttachedRigidbody() const {
  for (const SceneObject* o = GetSceneObject(); o; o = o->Parent()) {
    if (Rigidbody* body = o->GetComponent<Rigidbody>()) return body;
  }
  return nullptr;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  if (!IsActiveAndEnabled()) return false;
  return RaycastShape(ray, maxDistance, World::Current().Service<PhysicsService>().queriesHitBackfaces, hit);
}

void Collider::OnEnable() { World::Current().Service<PhysicsService>().AddCollider(this); }

void Collider::OnDisable() {
  if (auto* service = World::Current().FindService<PhysicsService>()) service->RemoveCollider(this);
}

bool Collider::PoseIsCurrent() const {
  // Version 0 means no pose has been recorded yet.
  if (poseVersion_ == 0) return false;
  size_t i = 0;
  for (const Transform* t = GetTransform(); t; t = t->Parent(), ++i) {
    if (i >= chain_.size()) return false;
    const Link& link = chain_[i];
    // The stored pointer is only compared, never followed, so it may outlive its transform.
    if (link.transform != t || !Same(link.position, t->LocalPosition()) || !Same(link.rotation, t->LocalRotation()) ||
        !Same(link.scale, t->LocalScale())) {
      return false;
    }
  }
  // A recorded chain longer than this walk means an ancestor has gone.
  return i == chain_.size();
}

void Collider::RefreshPose() const {
  chain_.clear();
  for (const Transform* t = GetTransform(); t; t = t->Parent()) {
    chain_.push_back({t, t->LocalPosition(), t->LocalRotation(), t->LocalScale()});
  }
  matrix_ = GetTransform() ? GetTransform()->LocalToWorldMatrix() : Matrix4x4::Identity();
  ++poseVersion_;
}

const Matrix4x4& Collider::WorldMatrix() const {
  const uint64_t epoch = Transform::PoseEpoch();
  if (checkedEpoch_ != epoch) {
    // The epoch also moves for unrelated transforms, so the chain decides whether to rebuild.
    if (!PoseIsCurrent()) RefreshPose();
    checkedEpoch_ = epoch;
  }
  return matrix_;
}

void Collider::MatrixAxes(const Matrix4x4& m, Vector3 axes[3], Vector3& scale) {
  Vector3 c[3];
  for (int i = 0; i < 3; ++i) {
    Vector4 col = m.GetColumn(i);
    c[i] = {col.x, col.y, col.z};
    scale[i] = c[i].Magnitude();
  }
  // Skew from non-uniform parents is dropped: the shape keeps right angles.
  axes[0] = scale.x > 0.0f ? c[0] / scale.x : Vector3::Right();
  // Takes out the part of column 1 along axes[0]: (1, 2, 0) against (1, 0, 0) leaves (0, 2, 0).
  Vector3 up = c[1] - axes[0] * Vector3::Dot(c[1], axes[0]);
  axes[1] = up.SqrMagnitude() > 1e-20f ? up / up.Magnitude() : Vector3::Up();
  // The Up fallback for a flattened y column may run along axes[0]; the cross product then
  // supplies a perpendicular.
  if (std::fabs(Vector3::Dot(axes[0], axes[1])) > 0.999f) axes[1] = Vector3::Cross(axes[0], Vector3::Forward()).Normalized();
  axes[2] = Vector3::Cross(axes[0], axes[1]);
  // In a mirrored matrix column 2 points against the cross product, so z is flipped to follow it.
  if (Vector3::Dot(axes[2], c[2]) < 0.0f) axes[2] = -axes[2];
}

void Collider::FillHit(const Ray& ray, float distance, Vector3 normal, RaycastHit& hit) const {
  hit = RaycastHit{};
  hit.distance = distance;
  hit.point = ray.GetPoint(distance);
  hit.normal = normal;
  hit.collider = const_cast<Collider*>(this);
}

uint64_t Collider::PoseVersion() const {
  // Refreshes a stale pose first, so the number returned matches the current matrix.
  WorldMatrix();
  return poseVersion_;
}

}  // namespace engine
