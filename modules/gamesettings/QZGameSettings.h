#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/core/Action.h"
#include "framework/core/Callback.h"
#include "framework/core/IQZBaseModuleProxy.h"
#include "framework/core/QZGameSettingsProxySetting.h"
#include "modules/gamesettings/QZCoreGameSettingType.h"
#include "modules/gamesettings/QZGameSettingsOverlay.h"

namespace QZ::GameSettings {

// The game-settings module ("QZGameSettings"): the parents' switches for sound effects and music
// and the game's own rows, on a panel opened from the parent centre. The core switches are stored
// on the device, reported to analytics and handed to the game through the framework's proxy.
class QZGameSettings : public Base::IQZBaseModuleProxy, public std::enable_shared_from_this<QZGameSettings> {
 public:
  inline static const std::string CLASS_NAME = "QZGameSettings";
  inline static const std::string GameSettingsServiceID = "QZGameSettings";
  inline static const std::string GameSettingsServiceButtonContentName = "QZGameSettingsButtonContent";
  inline static const std::string OverlayResourcePath = "QZGameSettingsOverlay";
  static constexpr int GameSettingsOrder = 20;

  QZGameSettings();
  ~QZGameSettings() override;
  QZGameSettings(const QZGameSettings&) = delete;
  QZGameSettings& operator=(const QZGameSettings&) = delete;

  // The module of the current world: an unloaded stand-in until the registry's instance loads.
  static QZGameSettings& Instance();

  void LoadAndInitializeModule() override;
  std::string GetModuleKey() override { return GameSettingsServiceID; }
  bool IsModuleOnScreen() override;
  bool IsModuleInTheBackground() override { return isInBackground; }
  bool TryMoveModuleToScreen() override;
  bool TryMoveModuleToBackground() override;

  bool SFXEnabled() const { return sfxEnabled; }
  bool MusicEnabled() const { return musicEnabled; }
  bool IsInitialized() const { return isInitialized; }
  QZGameSettingsOverlay* Overlay() const { return gameSettingsOverlay.Get(); }
  engine::SceneObject* ButtonContent() const { return gameSettingsButtonContent.Get(); }

  // Both are ignored while the panel is not loaded.
  void AddCustomSettingButton(const std::string& id, const std::string& title, const std::string& pathInResources);
  void AddCustomToggleableSettingButton(const std::string& id, const std::string& title, bool toggleState,
                                        const std::string& pathInResources);

  Base::Action<QZCoreGameSettingType, bool> OnCoreSettingToggled;
  Base::Action<std::string, bool> OnCustomSettingToggled;
  Base::Action<std::string> OnCustomButtonTapped;

 private:
  void InitializeOnce();
  void BuildEntryAndPanel();
  void UnloadService();
  void HandleOnOpenModuleButtonTapped();
  void HandleScreenGranted(const std::string& key);
  void HandleScreenDenied(const std::string& key);
  void HandleCoreSettingToggled(QZCoreGameSettingType type, bool state);
  void HandleCloseButtonTapped();
  void OnSettingShouldEnable(Base::GameSettings::QZGameSettingsProxySetting setting);
  void OnSettingShouldDisable(Base::GameSettings::QZGameSettingsProxySetting setting);
  void ApplyForced(QZCoreGameSettingType type, bool state);
  void SetPanelShowing(bool show);
  void UpdateProxy(QZCoreGameSettingType type, bool state);

  bool sfxEnabled = true;
  bool musicEnabled = true;
  bool isInitialized = false;
  bool isInBackground = false;
  bool loaded = false;
  engine::Ref<engine::SceneObject> gameSettingsButtonContent;
  engine::Ref<QZGameSettingsOverlay> gameSettingsOverlay;

  // Kept to take them off the bus and the panel again.
  Base::Callback<> unloadHandler;
  Base::Callback<std::string> grantedHandler, deniedHandler;
  Base::Callback<Base::GameSettings::QZGameSettingsProxySetting> enableHandler, disableHandler;
  Base::Callback<QZCoreGameSettingType, bool> coreToggledHandler;
  Base::Callback<std::string, bool> customToggledHandler;
  Base::Callback<std::string> customTappedHandler;
  Base::Callback<> closeHandler;
};

}  // namespace QZ::GameSettings
