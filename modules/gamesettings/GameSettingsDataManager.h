#pragma once
#include <string>

#include "modules/gamesettings/QZCoreGameSettingType.h"

namespace QZ::GameSettings {

// The core switches in the stored integer settings "QZGameSettings_SFX" and "QZGameSettings_Music".
class GameSettingsDataManager {
 public:
  inline static const std::string Prefix = "QZGameSettings_";

  static std::string Key(QZCoreGameSettingType type) { return Prefix + ToString(type); }
  // A switch never stored is on.
  static bool GetToggleState(const std::string& key);
  // Written to disk at once: a parent's choice must survive a crash.
  static void SaveToggleState(const std::string& key, bool enabled);
};

}  // namespace QZ::GameSettings
