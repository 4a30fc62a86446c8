#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace QZ::GameSettings {

// A row of the settings panel: a title, an icon and the button that reacts to a tap.
class QZGameSettingsButton : public engine::Component {
  ENGINE_TYPE(QZGameSettingsButton, engine::Component)

 public:
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Image> iconImage;
  // The icon's resource path; blank for none.
  std::string pathInResources;

  static void Reflect(engine::Fields<QZGameSettingsButton>& f) {
    f.Add("titleText", &QZGameSettingsButton::titleText)
        .Add("iconImage", &QZGameSettingsButton::iconImage)
        .Add("pathInResources", &QZGameSettingsButton::pathInResources);
  }

  bool IsBehaviour() const override { return false; }

  // Finds the first button below, inactive ones included.
  virtual void Initialize();
  // A blank path hides the icon; otherwise the icon is loaded while the row is enabled.
  void SetVisuals(const std::string& title, const std::string& iconPath);
  engine::Button* GetButton() const { return button.Get(); }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  engine::Ref<engine::Button> button;

 private:
  void LoadIcon();
  void UnloadIcon();
};

}  // namespace QZ::GameSettings
