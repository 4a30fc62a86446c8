/*
 * Declares a selectable control whose stored value is kept apart from its public settings. Both
 * setters share Set and differ only in whether listeners hear of the change, while pointer input
 * arrives through the handler overrides.
 */
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/events/IDragHandler.h"
#include "engine/ui/events/IInitializePotentialDragHandler.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum, set by pressing or dragging along the slider. The
// fill rectangle stretches to the value and the handle sits at it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  ENGINE_TYPE(Slider, Selectable)

 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  // Changing a limit directly does not clamp the stored value or move the visuals; that waits for
  // the next Set that changes the value, or for OnEnable.
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  // Invoked with the clamped value after the visuals are updated, and only when the stored value
  // changed.
  UIEvent<float> onValueChanged;

  static void Reflect(Fields<Slider>& fields) {
    fields.Add("fillRect", &Slider::fillRect)
        .Add("handleRect", &Slider::handleRect)
        .Add("direction", &Slider::direction)
        .Add("minValue", &Slider::minValue)
        .Add("maxValue", &Slider::maxValue)
        .Add("wholeNumbers", &Slider::wholeNumbers)
        .Add("value", &Slider::value_)
        .Add("onValueChanged", &Slider::onValueChanged);
  }

  float Value() const;
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float NormalizedValue() const;
  // Takes a fraction of the range and notifies like SetValue. With whole numbers in 0..10, 0.26
  // becomes 2.6 and is stored as 3.
  void SetNormalizedValue(float value);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;

 private:
  float Clamp(float value) const;
  void Set(float value, bool sendCallback);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  int Axis() const;
  bool Reversed() const;

  float value_ = 0.0f;
  // Where the handle was grabbed, in its local coordinates; subtracted from the pointer while
  // dragging, and zero when the press missed the handle.
  Vector2 offset_;
};

}  // namespace engine
