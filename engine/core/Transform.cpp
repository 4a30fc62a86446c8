/*
 * Computes world poses from local ones and edits the parent and child links of the hierarchy. Only
 * local values are stored: world getters climb the parents on each call, and world setters convert
 * into the parent's space and end in the local setters. Those finish in MarkChanged, which raises
 * the shared pose epoch, sets the flag and calls the hook for derived transforms. An object is
 * listed either in its parent's children_ or in its scene's root list, and reparenting moves it
 * between them.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ObjectLifecycle.h"

namespace engine {
namespace {

// Poses change on the main thread only; the atomic just keeps a stray reader defined.
std::atomic<uint64_t> g_poseEpoch{1};

}  // namespace

uint64_t Transform::PoseEpoch() { return g_poseEpoch.load(std::memory_order_relaxed); }

void Transform::NotePosesChanged() {
  // A separate load and store is enough for a single writer; two threads reading 5 would both
  // store 6.
  g_poseEpoch.store(g_poseEpoch.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

void Transform::Reflect(Fields<Transform>& fields) {
  // These are pointers to the members, not setters: a write through them neither normalises the
  // rotation nor runs MarkChanged.
  fields.Add("localPosition", &Transform::localPosition_)
      .Add("localRotation", &Transform::localRotation_)
      .Add("localScale", &Transform::localScale_);
}

// Runs after the new value is stored, so OnLocalChanged sees it. Descendants move too, but their
// hasChanged_ stays as it was; only the epoch covers them.
void Transform::MarkChanged() {
  NotePosesChanged();
  hasChanged_ = true;
  OnLocalChanged();
}

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& q) {
  // Normalising here stops rounding errors from building up over repeated Rotate calls.
  localRotation_ = q.Normalized();
  MarkChanged();
}

void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  MarkChanged();
}

void Transform::SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

Matrix4x4 Transform::LocalToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  // The local matrix applies first, then the parent's. Under an unrotated parent at x = 10 with
  // scale 2, a local x of 3 ends up at 10 + 2 * 3 = 16. Nothing is cached, so the cost grows with
  // depth.
  return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

Vector3 Transform::Position() const {
  // An object's own rotation and scale do not move its origin, so the parent's matrix is enough.
  return parent_ ? parent_->LocalToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
  // The reverse of Position: with a parent at x = 10 and scale 2, a world x of 16 is stored as (16
  // - 10) / 2 = 3.
  SetLocalPosition(parent_ ? parent_->WorldToLocalMatrix().MultiplyPoint3x4(p) : p);
}

Quaternion Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quaternion& q) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->Rotation()) * q : q);
}

void Transform::SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  // Both conversions depend only on the parent, so the order is free. Each setter marks the
  // change, so the epoch rises by two.
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::LossyScale() const {
  if (!parent_) return localScale_;
  // A rotated child under an unevenly scaled parent is sheared, which three numbers cannot fully
  // express.
  return LocalToWorldMatrix().LossyScale();
}

Vector3 Transform::Forward() const { return Rotation() * Vector3::Forward(); }
Vector3 Transform::Right() const { return Rotation() * Vector3::Right(); }
Vector3 Transform::Up() const { return Rotation() * Vector3::Up(); }
void Transform::SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward)); }
// This replaces the whole rotation with the shortest turn from world up, so the earlier heading is
// not kept.
void Transform::SetUp(const Vector3& up) { SetRotation(Quaternion::FromToRotation(Vector3::Up(), up)); }
void Transform::SetRight(const Vector3& right) { SetRotation(Quaternion::FromToRotation(Vector3::Right(), right)); }

// Points take position, rotation and scale; vectors drop the position; directions take rotation
// only. For an unrotated root at x = 10 with scale 2, x = 1 becomes 12, 2 and 1 respectively.
Vector3 Transform::TransformPoint(const Vector3& p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return WorldToLocalMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::TransformDirection(const Vector3& d) const { return Rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(Rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const { return LocalToWorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const { return WorldToLocalMatrix().MultiplyVector(v); }

void Transform::Translate(const Vector3& delta, Space space) {
  // Self turns the delta by the rotation but does not scale it, so a delta of length 1 moves one
  // world unit.
  SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& euler, Space space) {
  Quaternion q = Quaternion::Euler(euler);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self) SetLocalRotation(localRotation_ * q);
  else SetRotation(q * Rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space space) {
  if (space == Space::Self) SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
  else SetRotation(Quaternion::AngleAxis(angle, axis) * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  // Turns the offset from the point: with the point at x = 2, the object at x = 5 and half a turn
  // about y, the offset 3 becomes -3 and the object lands at x = -1.
  SetPosition(point + q * (Position() - point));
  SetRotation(q * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
  Vector3 forward = target - Position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays and no change
  // is marked.
  if (forward.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(forward, up));
}

void Transform::LookAt(const Transform& target, const Vector3& up) { LookAt(target.Position(), up); }

// Leaves the object in no list at all; the caller must put it under a parent or among the roots.
void Transform::DetachFromParent() {
  SceneObject* object = GetSceneObject();
  if (parent_) {
    std::erase(parent_->children_, this);
    Transform* old = parent_;
    // Cleared before the callbacks, so they already see the child gone. A parent that is being
    // destroyed gets none.
    parent_ = nullptr;
    if (old->GetSceneObject() && !old->GetSceneObject()->IsDestroying()) {
      for (Component* c : old->GetSceneObject()->Components()) c->OnTransformChildrenChanged();
    }
  } else if (object) {
    std::erase(object->lifecycle_.RootsOf(object->scene_), object);
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A transform without children has no descendant to climb into; deep chains are built that way.
  if (parent && (parent == this || (!children_.empty() && parent->IsChildOf(this)))) {
    Log::Error("Cannot make '" + Name() + "' a child of itself or of its own descendant");
    return;
  }
  // Activity and world pose are read before detaching, since both depend on the old parent.
  SceneObject* object = GetSceneObject();
  const bool wasActive = object->ActiveInHierarchy();
  // The world pose walks every ancestor; only a reparent that keeps it needs it.
  const Vector3 worldPosition = worldPositionStays ? Position() : Vector3();
  const Quaternion worldRotation = worldPositionStays ? Rotation() : Quaternion::Identity();
  const Vector3 worldScale = worldPositionStays ? LossyScale() : Vector3();

  DetachFromParent();
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    const int scene = parent->GetSceneObject()->scene_;
    // The whole subtree, inactive objects included, takes the new parent's scene. An object moved
    // to the root keeps its scene.
    object->VisitSubtree(true, [scene](SceneObject* o) {
      o->scene_ = scene;
      return true;
    });
  } else {
    object->lifecycle_.RootsOf(object->scene_).push_back(object);
  }
  // Needs the new parent_ in place, because it reads the parent's activity.
  object->RefreshActivity();

  if (worldPositionStays) {
    // The fields are written directly so that MarkChanged runs once for the finished pose, not
    // once per value.
    localPosition_ = parent ? parent->WorldToLocalMatrix().MultiplyPoint3x4(worldPosition) : worldPosition;
    localRotation_ = parent ? Quaternion::Inverse(parent->Rotation()) * worldRotation : worldRotation;
    if (parent) {
      Vector3 ps = parent->LossyScale();
      // A world scale of 6 under a parent scale of 2 gives 3; under a parent scale of 0 the 6 is
      // kept instead of dividing by zero.
      auto safe = [](float w, float p) { return p != 0 ? w / p : w; };
      localScale_ = Vector3(safe(worldScale.x, ps.x), safe(worldScale.y, ps.y), safe(worldScale.z, ps.z));
    } else {
      localScale_ = worldScale;
    }
  }
  MarkChanged();
  for (Component* c : object->Components()) c->OnTransformParentChanged();
  if (parent) {
    for (Component* c : parent->GetSceneObject()->Components()) c->OnTransformChildrenChanged();
  }
  // The lifecycle is told last, when links, pose and callbacks are done, and only if activity
  // differs from before the move.
  const bool isActive = object->ActiveInHierarchy();
  if (wasActive && !isActive) object->lifecycle_.OnObjectDeactivated(object);
  if (!wasActive && isActive) object->lifecycle_.OnObjectActivated(object);
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    // Each round takes one part off the front: "A/../B" goes to A, back here, then to B. Empty
    // parts are skipped, so "A//B" equals "A/B", a leading slash still starts here, and an empty
    // path returns this transform.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      current = current->parent_;
      if (!current) return nullptr;
      continue;
    }
    const Transform* next = nullptr;
    for (Transform* child : current->children_) {
      // The first child with the name is taken and there is no going back: if two are called A,
      // only the first is searched for the rest of the path.
      if (child->GetSceneObject()->Name() == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

// A transform counts as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

// Each SetParent call removes the child from children_, which is what ends the loop. Going from
// the back, children A, B, C join the roots as C, B, A, with their world poses kept.
void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return it == parent_->children_.end() ? 0 : static_cast<int>(it - parent_->children_.begin());
  }
  // Without a parent, the index is the place among the scene's roots; an object not found there
  // gives 0.
  auto& roots = GetSceneObject()->lifecycle_.RootsOf(GetSceneObject()->scene_);
  auto it = std::find(roots.begin(), roots.end(), GetSceneObject());
  return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto move = [index](auto& list, auto item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the erase, so index is the final position: in A, B, C, D, moving A to 2 gives
    // B, C, A, D, and -1 means the front.
    int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, item);
  };
  if (parent_) {
    move(parent_->children_, this);
    for (Component* c : parent_->GetSceneObject()->Components()) c->OnTransformChildrenChanged();
  } else {
    SceneObject* object = GetSceneObject();
    move(object->lifecycle_.RootsOf(object->scene_), object);
  }
}

// Relies on the clamp in SetSiblingIndex to turn a far too large index into the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

}  // namespace engine

