/*
 * Fills a settings row and ties its icon's sprite to the time the row is enabled. SetVisuals
 * stores the path, OnEnable loads from it and OnDisable gives the sprite back, so a disabled row
 * holds no icon asset.
 */
#include "modules/gamesettings/QZGameSettingsButton.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"

namespace QZ::GameSettings {

void QZGameSettingsButton::Initialize() { button = GetSceneObject()->GetComponentInChildren<engine::Button>(true); }

void QZGameSettingsButton::SetVisuals(const std::string& title, const std::string& iconPath) {
  if (engine::Text* text = titleText.Get()) text->SetText(title);
  engine::Image* icon = iconImage.Get();
  // A path of blanks only counts as none; clearing the stored path also makes a later OnEnable
  // skip loading.
  if (iconPath.find_first_not_of(" \t\r\n") == std::string::npos) {
    pathInResources.clear();
    if (icon) icon->GetSceneObject()->SetActive(false);
    return;
  }
  pathInResources = iconPath;
  if (icon) icon->GetSceneObject()->SetActive(true);
  // An inactive row only keeps the path here, and OnEnable loads it later.
  if (GetSceneObject()->ActiveInHierarchy()) LoadIcon();
}

void QZGameSettingsButton::OnEnable() { LoadIcon(); }

void QZGameSettingsButton::OnDisable() { UnloadIcon(); }

void QZGameSettingsButton::LoadIcon() {
  engine::Image* icon = iconImage.Get();
  if (!icon || pathInResources.empty()) return;
  engine::Resources& resources = engine::Resources::Get();
  icon->sprite = resources.Exists(pathInResources) ? resources.Load<engine::Sprite>(pathInResources) : nullptr;
}

void QZGameSettingsButton::UnloadIcon() {
  engine::Image* icon = iconImage.Get();
  if (!icon || !icon->sprite) return;
  // Takes the sprite off the image first, so the image no longer refers to the asset being
  // unloaded.
  std::shared_ptr<engine::Sprite> sprite = std::move(icon->sprite);
  icon->sprite = nullptr;
  engine::Resources::Get().UnloadAsset(sprite);
}

}  // namespace QZ::GameSettings
