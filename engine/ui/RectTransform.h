#pragma once
#include <array>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// The transform of a UI element: a rectangle placed by anchors in its parent's rectangle.
// The anchors are fractions of the parent's rectangle; the anchored position is the pivot's
// offset from the anchor reference point; the size delta is how much bigger the rectangle is
// than the span between its anchors. The local position follows from these (x and y; z is
// free), and the rectangle is solved again whenever the parent's rectangle changes.
//
// A rectangle whose parent is no RectTransform has its size delta as its size; a root canvas
// drives its own rectangle from the screen.
class RectTransform : public Transform {
  ENGINE_TYPE(RectTransform, Transform)

 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  RectTransform();
  ~RectTransform() override;

  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 value);
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 value);
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 value);
  Vector3 AnchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 value);
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 value);
  // Changing the pivot keeps the anchored position, so the rectangle moves around it.
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 value);
  // The lower left and upper right corners relative to the anchors.
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 value);
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 value);

  // The rectangle in its own space, relative to the pivot.
  Rect GetRect() const;
  // The rectangle in the parent's space (position and size, ignoring rotation and scale).
  Rect RectInParent() const;
  // Corners in local and in world space: bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> LocalCorners() const;
  std::array<Vector3, 4> WorldCorners() const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one edge of the parent and places the rectangle `inset` from it with `size`.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Solves this rectangle and its subtree now.
  void ForceUpdateRectTransforms();

  // The parent's rectangle, or none when the parent is not a RectTransform.
  RectTransform* ParentRect() const;

  // Raised after the rectangle's size or pivot changed (as the components' OnRectTransformDimensionsChange).
  Event<> OnRectChanged;

  static void Reflect(Fields<RectTransform>& fields);

  // Solves every rectangle that was created or loaded since the last solve.
  static void SolvePending();

 protected:
  void Awake() override;
  void OnTransformParentChanged() override;
  void OnLocalChanged() override;

 private:
  friend class Canvas;
  friend class UIService;
  // Places a rectangle driven from outside (a root canvas): world pose and size.
  void Drive(const Vector3& worldPosition, const Quaternion& worldRotation, const Vector3& localScale, Vector2 size);
  // Solves the local position from the anchored position and notifies and propagates a size change.
  void Solve();
  void SetLocalPositionQuietly(const Vector3& p);
  Vector2 AnchorReference(const Rect& parent) const;
  Vector2 SizeIn(const Rect& parent) const;
  Rect ParentLocalRect() const;
  void NotifyIfRectChanged();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0.0f, 0.0f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  Vector2 pivot_{0.5f, 0.5f};

  bool solving_ = false;
  bool hasSolved_ = false;
  Rect lastRect_;
  // The local position as last synchronised, and the values before the latest external
  // change, so that a reparent keeping the local values keeps the anchored position too.
  Vector3 syncedLocal_;
  Vector3 localBeforeChange_;
  Vector2 anchoredBeforeChange_;
};

}  // namespace engine
