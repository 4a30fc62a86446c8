/*
 * Declares a two-state control whose public setters both lead to the private Set and differ in
 * whether the callback is sent. The reflected fields include isOn_ and group_ themselves, so
 * values written through them skip Set, and OnEnable later brings the group and the graphic into
 * line.
 */
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/events/IPointerClickHandler.h"
#include "engine/ui/events/ISubmitHandler.h"

namespace engine {

class ToggleGroup;

// A control that flips between on and off when clicked; its graphic shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  ENGINE_TYPE(Toggle, Selectable)

 public:
  enum class ToggleTransition { None = 0, Fade = 1 };

  // None changes the graphic's alpha with duration 0, Fade with 0.1; enabling is instant with
  // either.
  ToggleTransition toggleTransition = ToggleTransition::Fade;
  Ref<Graphic> graphic;
  UIEvent<bool> onValueChanged;

  static void Reflect(Fields<Toggle>& fields) {
    fields.Add("isOn", &Toggle::isOn_)
        .Add("toggleTransition", &Toggle::toggleTransition)
        .Add("graphic", &Toggle::graphic)
        .Add("group", &Toggle::group_)
        .Add("onValueChanged", &Toggle::onValueChanged);
  }

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  // Returns early when the state is unchanged, so setting the same value again raises no event.
  void Set(bool on, bool sendCallback);
  void PlayEffect(bool instant);
  void Flip();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
