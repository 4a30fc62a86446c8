/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a rectangle.
 * Setters store a value and call Solve, which places the pivot and then, if the size or pivot
 * changed, solves the child rectangles and notifies listeners. Changes to the local position made
 * elsewhere run the other way, through OnLocalChanged into the anchored position. The solving_
 * flag keeps these two directions from feeding each other.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIService.h"

namespace engine {

// These bind the raw fields rather than the setters, so writing through them does not solve the
// rectangle.
void RectTransform::Reflect(Fields<RectTransform>& fields) {
  fields.Add("anchorMin", &RectTransform::anchorMin_)
      .Add("anchorMax", &RectTransform::anchorMax_)
      .Add("anchoredPosition", &RectTransform::anchoredPosition_)
      .Add("sizeDelta", &RectTransform::sizeDelta_)
      .Add("pivot", &RectTransform::pivot_);
}

RectTransform::RectTransform() {
  // Authored and cloned values arrive after construction; the next solve places them.
  if (World* world = World::TryCurrent()) world->Service<UIService>().AddPendingRect(this);
}

RectTransform::~RectTransform() = default;

void RectTransform::SolvePending() {
  if (World* world = World::TryCurrent()) world->Service<UIService>().SolvePendingRects();
}

RectTransform* RectTransform::ParentRect() const { return dynamic_cast<RectTransform*>(Parent()); }

// A parent that is no RectTransform gives an empty rectangle, so anchors add nothing to the size.
Rect RectTransform::ParentLocalRect() const {
  if (RectTransform* parent = ParentRect()) return parent->GetRect();
  return Rect{};
}

// With a parent width of 800, anchors at 0.25 and 0.75 and a size delta of 20, the width is 800 *
// 0.5 + 20 = 420.
Vector2 RectTransform::SizeIn(const Rect& parent) const {
  return {parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
          parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

// The reference lies between the two anchors at the pivot's fraction. For a parent spanning -400
// to 400 with anchors 0 and 0.5, the anchors fall at -400 and 0, and a pivot of 0.5 gives -200.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  const Vector2 low{parent.x + parent.width * anchorMin_.x, parent.y + parent.height * anchorMin_.y};
  const Vector2 high{parent.x + parent.width * anchorMax_.x, parent.y + parent.height * anchorMax_.y};
  return {low.x + (high.x - low.x) * pivot_.x, low.y + (high.y - low.y) * pivot_.y};
}

// Nothing is cached: the size is worked out through the chain of parent rectangles on each call.
// The origin is the pivot, so a width of 100 with pivot 0.5 starts at x = -50.
Rect RectTransform::GetRect() const {
  const Vector2 size = SizeIn(ParentLocalRect());
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::RectInParent() const {
  const Rect own = GetRect();
  const Vector3 p = LocalPosition();
  return {p.x + own.x, p.y + own.y, own.width, own.height};
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
  const Rect r = GetRect();
  return {Vector3{r.XMin(), r.YMin(), 0}, Vector3{r.XMin(), r.YMax(), 0}, Vector3{r.XMax(), r.YMax(), 0},
          Vector3{r.XMax(), r.YMin(), 0}};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  std::array<Vector3, 4> corners = LocalCorners();
  const Matrix4x4 toWorld = LocalToWorldMatrix();
  for (Vector3& c : corners) c = toWorld.MultiplyPoint3x4(c);
  return corners;
}

void RectTransform::SetAnchorMin(Vector2 value) {
  anchorMin_ = value;
  Solve();
}

void RectTransform::SetAnchorMax(Vector2 value) {
  anchorMax_ = value;
  Solve();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  anchoredPosition_ = value;
  Solve();
}

Vector3 RectTransform::AnchoredPosition3D() const {
  return {anchoredPosition_.x, anchoredPosition_.y, LocalPosition().z};
}

// Depth is stored first because Solve rewrites x and y but keeps the current z.
void RectTransform::SetAnchoredPosition3D(Vector3 value) {
  anchoredPosition_ = {value.x, value.y};
  const Vector3 p = LocalPosition();
  SetLocalPositionQuietly({p.x, p.y, value.z});
  Solve();
}

void RectTransform::SetSizeDelta(Vector2 value) {
  sizeDelta_ = value;
  Solve();
}

void RectTransform::SetPivot(Vector2 value) {
  pivot_ = value;
  Solve();
}

Vector2 RectTransform::OffsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::OffsetMax() const {
  return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

// Moves the lower left corner and leaves the upper right one in place. With size delta 100, pivot
// 0.5 and position 0, changing the offset from -50 to -40 gives size delta 90 and position 5; the
// upper offset stays 5 + 45 = 50.
void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 offset = value - OffsetMin();
  sizeDelta_ -= offset;
  anchoredPosition_ += Vector2::Scale(offset, Vector2::One() - pivot_);
  Solve();
}

// The mirror case: growth goes to the upper right, and the position shifts by the pivot's share so
// the lower left corner stays.
void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 offset = value - OffsetMax();
  sizeDelta_ += offset;
  anchoredPosition_ += Vector2::Scale(offset, pivot_);
  Solve();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const Rect parent = ParentLocalRect();
  const float parentSize = i == 0 ? parent.width : parent.height;
  // Takes off what the anchors already span: a 300 wide result in an 800 wide parent with anchors
  // 0 and 1 needs a size delta of -500.
  sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
  Solve();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  const float anchor = fromEnd ? 1.0f : 0.0f;
  anchorMin_[axis] = anchor;
  anchorMax_[axis] = anchor;
  sizeDelta_[axis] = size;
  // The position refers to the pivot, not the edge. For the right edge with inset 10, size 100 and
  // pivot 0.5 it is -10 - 50 = -60, which puts the right side at -10.
  anchoredPosition_[axis] = fromEnd ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
  Solve();
}

// Goes on to the children even when this rectangle did not change, unlike Solve. The descent stops
// at a child that is no RectTransform.
void RectTransform::ForceUpdateRectTransforms() {
  Solve();
  for (Transform* child : Children()) {
    if (auto* rect = dynamic_cast<RectTransform*>(child)) rect->ForceUpdateRectTransforms();
  }
}

// While solving_ is set, OnLocalChanged returns early, so the anchored position is not derived
// again from a position that was itself derived from it.
void RectTransform::SetLocalPositionQuietly(const Vector3& p) {
  solving_ = true;
  SetLocalPosition(p);
  solving_ = false;
  syncedLocal_ = p;
}

void RectTransform::Solve() {
  const Vector2 reference = AnchorReference(ParentLocalRect());
  const Vector3 current = LocalPosition();
  SetLocalPositionQuietly({reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, current.z});
  NotifyIfRectChanged();
}

void RectTransform::NotifyIfRectChanged() {
  const Rect rect = GetRect();
  // A pure move stops here, since children depend only on the parent's size and pivot. hasSolved_
  // lets the first solve through even if the rectangle equals the initial lastRect_.
  if (hasSolved_ && rect == lastRect_) return;
  hasSolved_ = true;
  lastRect_ = rect;
  // Children depend on this rectangle; solve them before anyone hears of the change.
  std::vector<ObjectHandle> children;
  // Handles are collected first because solving a child can run callbacks that change the
  // hierarchy; a child that no longer resolves is skipped.
  for (Transform* child : Children()) children.push_back(child->Handle());
  for (ObjectHandle handle : children) {
    if (auto* child = dynamic_cast<RectTransform*>(Object::Resolve(handle))) child->Solve();
  }
  SceneObject* object = GetSceneObject();
  World* world = World::TryCurrent();
  // Template prototypes never run; they only keep their layout up to date.
  const bool runs = world && object && !world->Scenes().IsPrototypeScene(object->SceneHandle());
  if (runs && object->ActiveInHierarchy() && !object->IsDestroying()) {
    std::vector<ObjectHandle> components;
    // Handles again, as one component's callback may remove another.
    for (Component* c : object->Components()) components.push_back(c->Handle());
    for (ObjectHandle handle : components) {
      auto* c = static_cast<Component*>(Object::Resolve(handle));
      if (!c) continue;
      world->Guard(c, "OnRectTransformDimensionsChange", [c] { c->OnRectTransformDimensionsChange(); });
    }
  }
  // Raised for inactive objects and prototypes too, after the children are solved.
  OnRectChanged.Raise();
}

void RectTransform::Drive(const Vector3& worldPosition, const Quaternion& worldRotation, const Vector3& localScale,
                          Vector2 size) {
  // Equal anchors make the parent's size drop out, so the rectangle is exactly `size`.
  anchorMin_ = Vector2::Zero();
  anchorMax_ = Vector2::Zero();
  pivot_ = {0.5f, 0.5f};
  sizeDelta_ = size;
  // The flag covers all three setters; the fields they would have updated are set by hand below.
  solving_ = true;
  SetPosition(worldPosition);
  SetRotation(worldRotation);
  SetLocalScale(localScale);
  solving_ = false;
  const Vector3 p = LocalPosition();
  syncedLocal_ = p;
  anchoredPosition_ = {p.x, p.y};
  NotifyIfRectChanged();
}

void RectTransform::Awake() { Solve(); }

void RectTransform::OnLocalChanged() {
  if (solving_) return;
  // Moved from outside: the anchored position follows the new local position.
  const Vector3 p = LocalPosition();
  // Keeps the values from before this change so OnTransformParentChanged can restore the anchored
  // position.
  localBeforeChange_ = syncedLocal_;
  anchoredBeforeChange_ = anchoredPosition_;
  const Vector2 reference = AnchorReference(ParentLocalRect());
  anchoredPosition_ = {p.x - reference.x, p.y - reference.y};
  syncedLocal_ = p;
}

void RectTransform::OnTransformParentChanged() {
  // A reparent that kept the local values keeps the anchored position as well.
  if (LocalPosition() == localBeforeChange_) anchoredPosition_ = anchoredBeforeChange_;
  Solve();
}

}  // namespace engine
