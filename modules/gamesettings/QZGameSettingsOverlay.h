#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/Action.h"
#include "modules/gamesettings/QZCoreGameSettingType.h"
#include "modules/gamesettings/QZGameSettingsButton.h"
#include "modules/gamesettings/QZGameSettingsToggleButton.h"
#include "modules/gamesettings/QZGameSettingsUIButton.h"

namespace QZ::GameSettings {

// The settings panel: the two core switches, the game's own rows and a close button. Kept across
// scene loads; the back key closes it while it shows.
class QZGameSettingsOverlay : public engine::Component {
  ENGINE_TYPE(QZGameSettingsOverlay, engine::Component)

 public:
  inline static const std::string ClassName = "QZGameSettingsOverlay";
  inline static const std::string NormalButtonTemplateName = "QZGameSettingsButton";
  inline static const std::string ToggleButtonTemplateName = "QZGameSettingsToggleButton";

  engine::Ref<engine::Transform> buttonParent;
  engine::Ref<QZGameSettingsUIButton> closeButton;
  engine::Ref<QZGameSettingsToggleButton> sfxButton;
  engine::Ref<QZGameSettingsToggleButton> musicButton;

  static void Reflect(engine::Fields<QZGameSettingsOverlay>& f) {
    f.Add("buttonParent", &QZGameSettingsOverlay::buttonParent)
        .Add("closeButton", &QZGameSettingsOverlay::closeButton)
        .Add("sfxButton", &QZGameSettingsOverlay::sfxButton)
        .Add("musicButton", &QZGameSettingsOverlay::musicButton);
  }

  Base::Action<QZCoreGameSettingType, bool> OnCoreSettingToggled;
  Base::Action<std::string, bool> OnCustomSettingToggled;
  Base::Action<std::string> OnCustomSettingButtonTapped;
  Base::Action<> OnCloseButtonTapped;

  // Sets up every row found below, routes the clicks once and hides the panel.
  void Initialize();
  // The switches' looks, without any callback.
  void SetCoreStates(bool sfxEnabled, bool musicEnabled);
  void Show();
  // Also scrolls back to the top for the next opening.
  void Hide();
  bool IsShowing() const;

  // False when the template is missing or unusable.
  bool AddCustomButton(const std::string& id, const std::string& title, const std::string& pathInResources);
  bool AddCustomToggleButton(const std::string& id, const std::string& title, bool toggleState,
                             const std::string& pathInResources);

  void Update() override;

 private:
  void HandleCoreToggle(QZCoreGameSettingType type);
  engine::SceneObject* CreateRow(const std::string& templateName);

  std::vector<engine::Ref<QZGameSettingsButton>> buttons;
  engine::Ref<engine::ScrollRect> scrollRect;
};

}  // namespace QZ::GameSettings
