/*
 * Scrolls a content rectangle inside a view by drag, wheel, inertia and elastic return. Content
 * and view are compared as bounds in the view's local space, and UpdateBounds must run before
 * CalculateOffset or the normalized positions are worked out, since the content may have moved
 * since. Drag and wheel events move the content directly, while LateUpdate handles the motion that
 * follows, measures the drag velocity and raises onValueChanged. The snapshot taken by
 * UpdatePrevData serves both the change test and the velocity.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/loop/Clock.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {
namespace {

bool SameBounds(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }

}  // namespace

// Without a viewport the object's own rectangle is the view.
RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* view = viewport.Get()) return view;
  return dynamic_cast<RectTransform*>(GetTransform());
}

void ScrollRect::OnEnable() {
  UpdateBounds();
  // The next LateUpdate then records a first snapshot without raising onValueChanged.
  hasPrev_ = false;
}

// Ends the drag and the glide, so enabling the object again does not resume them.
void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = Vector2::Zero();
}

// Takes world corners into view space, so a scaled or rotated content is measured by its upright
// box there.
Bounds ScrollRect::ContentBoundsInView() const {
  RectTransform* view = ViewRect();
  RectTransform* c = content.Get();
  if (!view || !c) return Bounds();
  const Matrix4x4 toView = view->WorldToLocalMatrix();
  const auto corners = c->WorldCorners();
  Bounds bounds(toView.MultiplyPoint3x4(corners[0]), Vector3::Zero());
  for (const Vector3& corner : corners) bounds.Encapsulate(toView.MultiplyPoint3x4(corner));
  return bounds;
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = ViewRect();
  if (!view) return;
  const Rect viewRect = view->GetRect();
  viewBounds_ = Bounds({viewRect.Center().x, viewRect.Center().y, 0.0f}, {viewRect.width, viewRect.height, 0.0f});
  contentBounds_ = ContentBoundsInView();
  RectTransform* c = content.Get();
  if (!c) return;
  // Content smaller than the view counts as the view's size, placed by its pivot.
  Vector3 size = contentBounds_.Size();
  Vector3 center = contentBounds_.center;
  const Vector2 pivot = c->Pivot();
  // Small content is padded so that it still has a fixed resting place. With a view of 100,
  // content spanning 0 to 40 and pivot 0, the excess is 60 and the centre moves from 20 to 50,
  // giving 0 to 100: the pivot side stays in place.
  const Vector3 excess = viewBounds_.Size() - size;
  if (excess.x > 0.0f) {
    center.x -= excess.x * (pivot.x - 0.5f);
    size.x = viewBounds_.Size().x;
  }
  if (excess.y > 0.0f) {
    center.y -= excess.y * (pivot.y - 0.5f);
    size.y = viewBounds_.Size().y;
  }
  contentBounds_ = Bounds(center, size);
}

// Returns the correction that brings the content back to the view's edges after moving by `delta`,
// or zero if no gap would show. With a view from 0 to 100 and content from 20 to 220, the left gap
// gives -20. An axis that does not scroll gets no correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 low{contentBounds_.Min().x, contentBounds_.Min().y};
  Vector2 high{contentBounds_.Max().x, contentBounds_.Max().y};
  if (horizontal) {
    low.x += delta.x;
    high.x += delta.x;
    const float maxOffset = viewBounds_.Max().x - high.x;
    const float minOffset = viewBounds_.Min().x - low.x;
    if (minOffset < -0.001f) offset.x = minOffset;
    else if (maxOffset > 0.001f) offset.x = maxOffset;
  }
  if (vertical) {
    low.y += delta.y;
    high.y += delta.y;
    const float maxOffset = viewBounds_.Max().y - high.y;
    const float minOffset = viewBounds_.Min().y - low.y;
    // The upper edge is tested first here, whereas the horizontal axis tests its lower edge first;
    // the first gap found decides.
    if (maxOffset > 0.001f) offset.y = maxOffset;
    else if (minOffset < -0.001f) offset.y = minOffset;
  }
  return offset;
}

// Maps an overshoot to a damped one that approaches the view size but never reaches it. In a view
// of 100, pulling 100 too far gives (1 - 1 / 1.55) * 100, about 35.5. The sign is kept.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

// Axes that do not scroll keep their current value, whatever the caller computed. Bounds are
// refreshed after a move so later steps see the new place.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Vector2 current = c->AnchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position == current) return;
  c->SetAnchoredPosition(position);
  UpdateBounds();
}

// Pressing on gliding content stops it, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled()) return;
  RectTransform* view = ViewRect();
  RectTransform* c = content.Get();
  if (!view || !c) return;
  UpdateBounds();
  pointerStartLocalCursor_ = Vector2::Zero();
  RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, eventData.PressEventCamera(),
                                                           pointerStartLocalCursor_);
  // OnDrag measures from this start position and cursor.
  contentStartPosition_ = c->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled()) return;
  RectTransform* view = ViewRect();
  RectTransform* c = content.Get();
  if (!view || !c) return;
  Vector2 localCursor;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, eventData.PressEventCamera(),
                                                                localCursor)) {
    return;
  }
  UpdateBounds();
  // Computed from the start of the drag instead of adding up steps, so clamped or damped movement
  // does not make the content drift from the pointer.
  Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
  // The bounds describe the current position, so the offset needs the distance from there, not
  // from the drag's start.
  const Vector2 offset = CalculateOffset(position - c->AnchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // Adding the offset put the content at the edge; taking off the damped part lets it pass the
    // edge by a reduced amount.
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.Size().x);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.Size().y);
  }
  SetContentAnchoredPosition(position);
}

// The velocity is kept, and LateUpdate carries it on as inertia.
void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  RectTransform* c = content.Get();
  if (!IsActiveAndEnabled() || !c) return;
  UpdateBounds();
  Vector2 delta = eventData.scrollDelta;
  delta.y *= -1.0f;
  // A view that scrolls one way accepts the wheel's stronger axis: a delta of (3, 1) after the
  // flip scrolls vertically by 3.
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  Vector2 position = c->AnchoredPosition() + delta * scrollSensitivity;
  // Elastic content may pass the edge here; LateUpdate pulls it back.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->AnchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset(Vector2::Zero());
  // The pointer owns the position during a drag, so neither the spring nor inertia acts then.
  if (!dragging_ && (offset != Vector2::Zero() || velocity_ != Vector2::Zero()) && dt > 0.0f) {
    Vector2 position = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // The spring takes precedence over inertia on an axis that is out of range. It starts from
      // the current velocity, so a fast glide runs into it smoothly.
      if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
        float speed = velocity_[axis];
        const float smooth = movementType == MovementType::Elastic ? elasticity : 0.0f;
        position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, smooth,
                                           std::numeric_limits<float>::infinity(), dt);
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        velocity_[axis] = speed;
      } else if (inertia) {
        // Raising the rate to the power of dt makes the slowdown independent of frame rate: at
        // 0.1, a tenth of the speed is left after one second. Speeds below 1 are cut to zero so
        // the glide ends.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0.0f;
      }
    }
    if (movementType == MovementType::Clamped) {
      const Vector2 clamp = CalculateOffset(position - c->AnchoredPosition());
      position += clamp;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0.0f) {
    const Vector2 fresh = (c->AnchoredPosition() - prevPosition_) / dt;
    // Blends towards the latest speed to even out jitter: at dt = 0.02 the new sample weighs 0.2.
    velocity_ = Vector2::Lerp(velocity_, fresh, dt * 10.0f);
  }
  // Covers resizing of the view or content as well as scrolling.
  const bool moved = !hasPrev_ || !SameBounds(viewBounds_, prevViewBounds_) ||
                     !SameBounds(contentBounds_, prevContentBounds_) || c->AnchoredPosition() != prevPosition_;
  if (moved) {
    if (hasPrev_) onValueChanged.Invoke(NormalizedPosition());
    UpdatePrevData();
  }
}

void ScrollRect::UpdatePrevData() {
  if (RectTransform* c = content.Get()) prevPosition_ = c->AnchoredPosition();
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  hasPrev_ = true;
}

// 0 shows the content's lower end and 1 its upper end. With a view from 0 to 100 and content from
// -150 to 250, the result is 150 / 300 = 0.5.
float ScrollRect::NormalizedOnAxis(int axis) {
  UpdateBounds();
  const float contentSize = contentBounds_.Size()[axis];
  const float viewSize = viewBounds_.Size()[axis];
  const float contentMin = contentBounds_.Min()[axis];
  const float viewMin = viewBounds_.Min()[axis];
  // Nothing is hidden here, so dividing by the hidden length would be meaningless; the answer is
  // only ever 0 or 1.
  if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) return viewMin > contentMin ? 1.0f : 0.0f;
  return (viewMin - contentMin) / (contentSize - viewSize);
}

float ScrollRect::HorizontalNormalizedPosition() { return NormalizedOnAxis(0); }
float ScrollRect::VerticalNormalizedPosition() { return NormalizedOnAxis(1); }
Vector2 ScrollRect::NormalizedPosition() { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedPosition(position.x, 0);
  SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content.Get();
  if (!c) return;
  UpdateBounds();
  const float hidden = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
  // The inverse of NormalizedOnAxis: with 300 hidden, a view minimum of 0 and value 0.5, the
  // content's minimum goes to -150. The value is not clamped, so one outside 0 to 1 scrolls past
  // the end.
  const float targetMin = viewBounds_.Min()[axis] - value * hidden;
  const float shift = targetMin - contentBounds_.Min()[axis];
  if (std::fabs(shift) > 0.01f) {
    Vector3 p = c->LocalPosition();
    p[axis] += shift;
    c->SetLocalPosition(p);
    // Stops any glide on this axis, which would otherwise carry the content away from the
    // requested place.
    velocity_[axis] = 0.0f;
    UpdateBounds();
  }
}

}  // namespace engine
