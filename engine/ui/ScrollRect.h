#pragma once
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/events/IBeginDragHandler.h"
#include "engine/ui/events/IDragHandler.h"
#include "engine/ui/events/IEndDragHandler.h"
#include "engine/ui/events/IInitializePotentialDragHandler.h"
#include "engine/ui/events/IScrollHandler.h"

namespace engine {

class RectTransform;

// Moves a content rectangle inside a viewport by dragging and scrolling. Released content
// glides on (inertia, slowing by `decelerationRate` per second) and, when elastic, springs
// back inside the viewport. Steps after the frame's updates, on unscaled time.
//
// Normalised positions run 0..1 across the hidden part of the content: horizontally 0 is the
// left edge, vertically 0 is the bottom.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  ENGINE_TYPE(ScrollRect, Component)

 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Ref<RectTransform> content;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1.0f;
  Ref<RectTransform> viewport;
  // The normalised position, whenever the content moved in a frame.
  UIEvent<Vector2> onValueChanged;

  static void Reflect(Fields<ScrollRect>& fields) {
    fields.Add("content", &ScrollRect::content)
        .Add("horizontal", &ScrollRect::horizontal)
        .Add("vertical", &ScrollRect::vertical)
        .Add("movementType", &ScrollRect::movementType)
        .Add("elasticity", &ScrollRect::elasticity)
        .Add("inertia", &ScrollRect::inertia)
        .Add("decelerationRate", &ScrollRect::decelerationRate)
        .Add("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Add("viewport", &ScrollRect::viewport)
        .Add("onValueChanged", &ScrollRect::onValueChanged);
  }

  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  bool IsDragging() const { return dragging_; }
  void StopMovement() { velocity_ = Vector2::Zero(); }

  Vector2 NormalizedPosition();
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float VerticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  // The viewport, or this object's rectangle without one.
  RectTransform* ViewRect() const;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void UpdateBounds();
  Bounds ContentBoundsInView() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedPosition(float value, int axis);
  float NormalizedOnAxis(int axis);
  void UpdatePrevData();
  static float RubberDelta(float overStretching, float viewSize);

  Bounds viewBounds_;
  Bounds contentBounds_;
  Bounds prevViewBounds_;
  Bounds prevContentBounds_;
  Vector2 velocity_;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  Vector2 prevPosition_;
  bool dragging_ = false;
  bool hasPrev_ = false;
};

}  // namespace engine
