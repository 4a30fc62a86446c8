#pragma once
#include <vector>

#include "framework/core/Callback.h"
#include "framework/core/QZBaseImplementer.h"
#include "framework/core/QZGameSettingsProxySetting.h"

namespace QZ::Base::GameSettings {

// The game-settings module's side of the sound and music switches.
class IQZGameSettingsProxy {
 public:
  using SettingChangedCallback = QZ::Base::Callback<QZGameSettingsProxySetting, bool>;

  virtual ~IQZGameSettingsProxy() = default;

  virtual void AddOnSettingChanged(SettingChangedCallback callback) = 0;
  virtual void RemoveOnSettingChanged(const SettingChangedCallback& callback) = 0;
  virtual void Dispose() = 0;
  virtual bool GetSettingState(QZGameSettingsProxySetting setting) = 0;

  // The implementers in declaration order.
  static std::vector<QZBaseImplementer<IQZGameSettingsProxy>> DeclaredImplementers();
};

}  // namespace QZ::Base::GameSettings
