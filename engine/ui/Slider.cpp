/*
 * Turns pointer positions into a value and the value into anchors. A press or drag goes through
 * UpdateDrag, SetNormalizedValue and Set, which clamps, stores, redraws and then notifies. Drawing
 * goes the other way, from the stored value through NormalizedValue to the anchors of the fill and
 * handle.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {

// The result, 0 for x and 1 for y, also indexes the anchor vectors in UpdateVisuals.
int Slider::Axis() const {
  return (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
}

bool Slider::Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

float Slider::Clamp(float value) const {
  // The limits are sorted first because std::clamp requires its low bound not to exceed its high
  // one, and minValue may be the larger.
  float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  return v;
}

// Rounds again on reading, since wholeNumbers can be switched on after a fraction was stored.
float Slider::Value() const { return wholeNumbers ? std::round(value_) : value_; }

float Slider::NormalizedValue() const {
  // Equal limits leave no range to divide by, so the position is taken as 0.
  if (Mathf::Approximately(minValue, maxValue)) return 0.0f;
  return Mathf::InverseLerp(minValue, maxValue, Value());
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue, maxValue, value)); }

void Slider::Set(float value, bool sendCallback) {
  const float clamped = Clamp(value);
  // An unchanged value neither redraws nor notifies. This compares the clamped value, so pushing
  // past a limit already reached is silent.
  if (value_ == clamped) return;
  value_ = clamped;
  UpdateVisuals();
  if (sendCallback) onValueChanged.Invoke(clamped);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // A value filled in through the reflected field has not passed through Set, so it is clamped
  // here, without a callback.
  value_ = Clamp(value_);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int axis = Axis();
  const float n = NormalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    // Both anchors are read first so that the cross axis keeps its values. At 3 in 0..10, n is
    // 0.3: the fill spans 0 to 0.3, or 0.7 to 1 when reversed, where the handle sits at 0.7.
    Vector2 low = fill->AnchorMin();
    Vector2 high = fill->AnchorMax();
    if (Reversed()) {
      low[axis] = 1.0f - n;
      high[axis] = 1.0f;
    } else {
      low[axis] = 0.0f;
      high[axis] = n;
    }
    fill->SetAnchorMin(low);
    fill->SetAnchorMax(high);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vector2 low = handle->AnchorMin();
    Vector2 high = handle->AnchorMax();
    low[axis] = high[axis] = Reversed() ? 1.0f - n : n;
    handle->SetAnchorMin(low);
    handle->SetAnchorMax(high);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* area = nullptr;
  // Travel is measured in the handle's parent, then the fill's parent, then the slider's own
  // rectangle.
  if (RectTransform* handle = handleRect.Get()) area = handle->ParentRect();
  if (!area) {
    if (RectTransform* fill = fillRect.Get()) area = fill->ParentRect();
  }
  if (!area) area = dynamic_cast<RectTransform*>(GetTransform());
  if (!area) return;
  const int axis = Axis();
  const Rect r = area->GetRect();
  const float size = axis == 0 ? r.width : r.height;
  if (size <= 0.0f) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, eventData.PressEventCamera(),
                                                                local)) {
    return;
  }
  local -= offset_;
  const float start = axis == 0 ? r.x : r.y;
  // With the area starting at -50 and 100 wide, a local x of 25 gives t = 0.75, or 0.25 when
  // reversed.
  const float t = std::clamp(((axis == 0 ? local.x : local.y) - start) / size, 0.0f, 1.0f);
  SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  // Tested before the base call, which would record the press even on a control that is not
  // interactable.
  if (!IsActiveAndEnabled() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
  Selectable::OnPointerDown(eventData);
  offset_ = Vector2::Zero();
  RectTransform* handle = handleRect.Get();
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position,
                                                                   eventData.PressEventCamera())) {
    // Grabbing the handle keeps it where it was grabbed.
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position,
                                                                 eventData.PressEventCamera(), local)) {
      offset_ = local;
    }
    // Pressing the handle leaves the value alone; only a later drag changes it.
    return;
  }
  UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (!IsActiveAndEnabled() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
  UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine
