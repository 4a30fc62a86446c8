#pragma once
#include <memory>
#include <string>

#include "framework/core/Action.h"
#include "framework/core/IQZGameSettingsProxy.h"

namespace QZ::Base::GameSettings {

// Relays the game-settings module's sound and music switches to whoever asks, above all the game-scene
// handler that mutes the sound player. Without a game-settings proxy every switch reads off.
class QZGameSettingsProxyManager {
 public:
  inline static const std::string CLASS_NAME = "QZGameSettingsProxyManager";

  QZGameSettingsProxyManager();
  ~QZGameSettingsProxyManager();
  QZGameSettingsProxyManager(const QZGameSettingsProxyManager&) = delete;
  QZGameSettingsProxyManager& operator=(const QZGameSettingsProxyManager&) = delete;

  // The latest manager created in this run; null once it is gone.
  static QZGameSettingsProxyManager* Instance();

  bool GetSettingState(QZGameSettingsProxySetting setting);

  // Raised with the setting and its new state whenever the proxy reports a change.
  Action<QZGameSettingsProxySetting, bool> OnSettingChanged;

 private:
  void RelaySettingChanged(QZGameSettingsProxySetting setting, bool state);

  std::shared_ptr<IQZGameSettingsProxy> proxy;
};

}  // namespace QZ::Base::GameSettings
