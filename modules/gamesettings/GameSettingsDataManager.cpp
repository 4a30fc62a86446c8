/*
 * Keeps each switch as a stored integer, 1 for on; any other stored value, not just 0, reads as
 * off.
 */
#include "modules/gamesettings/GameSettingsDataManager.h"

#include "engine/platform/StoredSettings.h"

namespace QZ::GameSettings {

bool GameSettingsDataManager::GetToggleState(const std::string& key) {
  return engine::StoredSettings::GetInt(key, 1) == 1;
}

void GameSettingsDataManager::SaveToggleState(const std::string& key, bool enabled) {
  engine::StoredSettings::SetInt(key, enabled ? 1 : 0);
  engine::StoredSettings::Save();
}

}  // namespace QZ::GameSettings
