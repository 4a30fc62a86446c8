#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/physics/ConvexShape.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Rigidbody;

// Base of the collider shapes. An enabled collider on an active object takes part in ray casts
// and contacts; its world bounds can be read at any time.
class Collider : public Component {
  ENGINE_TYPE(Collider, Component)

 public:
  bool isTrigger = false;

  bool IsBehaviour() const override { return false; }

  // World-space box around the shape, also while disabled.
  Bounds GetBounds() const;
  // The rigid body on this object or the nearest ancestor, or null.
  Rigidbody* AttachedRigidbody() const;
  // A ray against this collider alone, whatever its layer and trigger flag; false when disabled.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
  Vector3 ClosestPointOnBounds(Vector3 position) const { return GetBounds().ClosestPoint(position); }

  static void Reflect(Fields<Collider>& fields) { fields.Add("isTrigger", &Collider::isTrigger); }

  // Used by the physics world.
  bool InPhysics() const { return registered_; }
  uint64_t PhysicsOrder() const { return order_; }
  // The exact test behind every query, with no filtering.
  virtual bool RaycastShape(const Ray& ray, float maxDistance, bool hitBackfaces, RaycastHit& hit) const = 0;
  // The convex pieces of this collider that may overlap `region` (world space), appended to `out`.
  virtual void CollectShapes(const Bounds& region, std::vector<ConvexShape>& out) const = 0;
  // The shape's box in the object's own space (before its transform).
  virtual Bounds LocalBounds() const = 0;

  // What a shape is made of that can change without telling anyone (a mesh swapped, or edited
  // in place); poses and authored sizes tell the physics world as they change.
  struct ShapeStamp {
    const void* source = nullptr;
    uint64_t version = 0;
    friend bool operator==(const ShapeStamp&, const ShapeStamp&) = default;
  };
  // Whether the query tree must compare CurrentStamp() before each query.
  virtual bool ShapeHasStamp() const { return false; }
  virtual ShapeStamp CurrentStamp() const { return {}; }

 protected:
  void OnEnable() final;
  void OnDisable() final;
  // The object's local-to-world matrix, recomputed only when a transform on the way up changed.
  const Matrix4x4& WorldMatrix() const;
  // Increases whenever WorldMatrix changes.
  uint64_t PoseVersion() const;
  virtual Bounds ComputeWorldBounds() const = 0;
  // Orthonormal axes of a transform matrix and the scale along each (mirroring folded into z).
  static void MatrixAxes(const Matrix4x4& m, Vector3 axes[3], Vector3& scale);
  // Fills the parts of a hit that every primitive shares.
  void FillHit(const Ray& ray, float distance, Vector3 normal, RaycastHit& hit) const;

 private:
  friend class PhysicsService;
  struct Link {
    const Transform* transform;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  bool PoseIsCurrent() const;
  void RefreshPose() const;

  mutable std::vector<Link> chain_;
  mutable Matrix4x4 matrix_ = Matrix4x4::Identity();
  mutable uint64_t poseVersion_ = 0;
  // The transform epoch at which the chain was last found current: until any transform
  // changes, the pose needs no checking at all.
  mutable uint64_t checkedEpoch_ = 0;
  bool registered_ = false;
  uint64_t order_ = 0;
  // The physics world's query tree: this collider's leaf and the stamp its box was made from.
  int treeLeaf_ = -1;
  ShapeStamp treeStamp_;
};

}  // namespace engine
