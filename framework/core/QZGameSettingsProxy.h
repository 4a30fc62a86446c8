#pragma once
#include <string>

#include "framework/core/Action.h"
#include "framework/core/IQZGameSettingsProxy.h"

namespace QZ::Base::GameSettings {

// Holds the sound and music switches in the stored integer settings "QZGameSettings_SFX" and
// "QZGameSettings_Music" (1 is on; a switch never stored is on). The game-settings module flips them
// through SetSettingState; the relay passes the changes on.
class QZGameSettingsProxy : public IQZGameSettingsProxy {
 public:
  inline static const std::string StoredKeyPrefix = "QZGameSettings_";

  QZGameSettingsProxy();
  ~QZGameSettingsProxy() override;
  QZGameSettingsProxy(const QZGameSettingsProxy&) = delete;
  QZGameSettingsProxy& operator=(const QZGameSettingsProxy&) = delete;

  // The latest proxy created in this run; null once it is disposed.
  static QZGameSettingsProxy* Instance();

  void AddOnSettingChanged(SettingChangedCallback callback) override;
  void RemoveOnSettingChanged(const SettingChangedCallback& callback) override;
  void Dispose() override;
  bool GetSettingState(QZGameSettingsProxySetting setting) override;

  // Stores the switch and tells the listeners.
  void SetSettingState(QZGameSettingsProxySetting setting, bool state);
  // Takes a state the game-settings module has already stored (or forced) and tells the listeners.
  void DoOnSettingChanged(QZGameSettingsProxySetting setting, bool state);

  // "QZGameSettings_" and the setting's name.
  static std::string StoredKey(QZGameSettingsProxySetting setting);

 private:
  static bool ReadStoredState(QZGameSettingsProxySetting setting);
  bool& StateOf(QZGameSettingsProxySetting setting);

  bool sfx_ = true;
  bool music_ = true;
  Action<QZGameSettingsProxySetting, bool> onSettingChanged_;
};

}  // namespace QZ::Base::GameSettings
