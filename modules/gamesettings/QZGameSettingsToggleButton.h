#pragma once
#include "engine/math/Color.h"
#include "modules/gamesettings/QZGameSettingsButton.h"

namespace QZ::GameSettings {

// A switch row: an on half and an off half, the active one highlighted.
class QZGameSettingsToggleButton : public QZGameSettingsButton {
  ENGINE_TYPE(QZGameSettingsToggleButton, QZGameSettingsButton)

 public:
  inline static const engine::Color ToggledBackgroundColor{0.77f, 0.92f, 1.0f, 1.0f};
  inline static const engine::Color ToggledTextColor{0.0f, 0.51f, 0.8f, 1.0f};
  inline static const engine::Color UntoggledBackgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
  inline static const engine::Color UntoggledTextColor{0.0f, 0.0f, 0.0f, 0.25f};

  engine::Ref<engine::Image> onBg;
  engine::Ref<engine::Text> onText;
  engine::Ref<engine::Image> offBg;
  engine::Ref<engine::Text> offText;
  bool isToggledOn = true;

  static void Reflect(engine::Fields<QZGameSettingsToggleButton>& f) {
    f.Add("onBg", &QZGameSettingsToggleButton::onBg)
        .Add("onText", &QZGameSettingsToggleButton::onText)
        .Add("offBg", &QZGameSettingsToggleButton::offBg)
        .Add("offText", &QZGameSettingsToggleButton::offText)
        .Add("isToggledOn", &QZGameSettingsToggleButton::isToggledOn);
  }

  // Its own flip is the first click listener, so later listeners read the new state.
  void Initialize() override;
  // No callback: a state set from outside is not a parent's tap.
  void SetToggledState(bool isOn);
  bool IsToggledOn() const { return isToggledOn; }

 private:
  void Recolor();
};

}  // namespace QZ::GameSettings
