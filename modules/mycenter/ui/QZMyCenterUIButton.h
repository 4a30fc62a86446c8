/*
 * Pairs a reflected list of colour effects with a button and an event trigger found at run time.
 * The holder calls Initialize once the effects are filled in and adds click listeners after that.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/events/EventTrigger.h"
#include "modules/mycenter/ui/QZMyCenterUIButtonPressedEffect.h"

namespace QZ::MyCenter::Core::UI {

// A button of the centre's panels that shows its own pressed colours instead of the button's tint.
class QZMyCenterUIButton : public engine::Component {
  ENGINE_TYPE(QZMyCenterUIButton, engine::Component)

 public:
  // An effect added after Initialize has not read its graphic's colour and would go back to white
  // on release.
  std::vector<QZMyCenterUIButtonPressedEffect> _pressedEffects;

  static void Reflect(engine::Fields<QZMyCenterUIButton>& f) {
    f.Add("_pressedEffects", &QZMyCenterUIButton::_pressedEffects);
  }

  bool IsBehaviour() const override { return false; }

  void Initialize();
  void AddOnClickListener(std::function<void()> onClickAction);
  engine::Button* GetButton() const { return _button.Get(); }

 private:
  void OnPressed();
  void OnReleased();

  // Empty until Initialize finds a button; until then GetButton returns null.
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::EventTrigger> _eventTrigger;
};

}  // namespace QZ::MyCenter::Core::UI
