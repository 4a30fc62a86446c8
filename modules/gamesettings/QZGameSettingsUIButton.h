/*
 * Declares a button component whose pressed look comes from a list of effects, set up by
 * Initialize before any click listener is added.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/events/EventTrigger.h"
#include "modules/gamesettings/QZGameSettingsUIButtonPressedEffect.h"

namespace QZ::GameSettings {

// A button of the settings panel that shows its own pressed colours instead of the button's tint.
class QZGameSettingsUIButton : public engine::Component {
  ENGINE_TYPE(QZGameSettingsUIButton, engine::Component)

 public:
  // Initialize writes each effect's default colour into these elements, so an effect added
  // afterwards has not recorded its graphic's colour.
  std::vector<QZGameSettingsUIButtonPressedEffect> pressedEffects;

  static void Reflect(engine::Fields<QZGameSettingsUIButton>& f) {
    f.Add("pressedEffects", &QZGameSettingsUIButton::pressedEffects);
  }

  bool IsBehaviour() const override { return false; }

  void Initialize();
  void AddOnClickListener(std::function<void()> onClickAction);
  // Null before Initialize, or when no button exists below.
  engine::Button* GetButton() const { return button_.Get(); }

 private:
  void OnPressed();
  void OnReleased();

  engine::Ref<engine::Button> button_;
  engine::Ref<engine::EventTrigger> eventTrigger_;
};

}  // namespace QZ::GameSettings
