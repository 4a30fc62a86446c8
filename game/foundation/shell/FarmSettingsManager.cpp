/*
 * Holds the sound, music and promotion switches in memory and mirrors them in the stored settings
 * as 1 or 0. Instance loads them on first use in a world, and each Save method changes one switch
 * and then writes all three.
 */
#include "game/foundation/shell/FarmSettingsManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/StoredSettings.h"

namespace farm {

namespace {

struct Holder : engine::WorldService {
  FarmSettingsManager manager;
  bool loaded = false;
};

}  // namespace

FarmSettingsManager& FarmSettingsManager::Instance() {
  Holder& holder = engine::World::Current().Service<Holder>();
  if (!holder.loaded) {
    // Marked before Load, so the settings are read once per world even if that read fails.
    holder.loaded = true;
    holder.manager.Load();
  }
  return holder.manager;
}

void FarmSettingsManager::Load() {
  try {
    // A missing key defaults to 1 and so to on; a stored value other than 1, such as 0 or 2, reads
    // as off.
    soundEnabled = engine::StoredSettings::GetInt(key_soundEnabled, 1) == 1;
    musicEnabled = engine::StoredSettings::GetInt(key_musicEnabled, 1) == 1;
    promoEnabled = engine::StoredSettings::GetInt(key_promoEnabled, 1) == 1;
  } catch (const std::exception& error) {
    // Drops the stored keys, so the next load falls back to the defaults.
    CleanPlayerPrefs();
    engine::Log::Error(std::string("Exception while loading game data: ") + error.what());
  }
}

void FarmSettingsManager::Save() {
  try {
    engine::StoredSettings::SetInt(key_soundEnabled, soundEnabled ? 1 : 0);
    engine::StoredSettings::SetInt(key_musicEnabled, musicEnabled ? 1 : 0);
    engine::StoredSettings::SetInt(key_promoEnabled, promoEnabled ? 1 : 0);
    engine::StoredSettings::Save();
  } catch (const std::exception& error) {
    // Only the stored keys go; the switches in memory keep their values for this run.
    CleanPlayerPrefs();
    engine::Log::Error(std::string("Exception while saving game data: ") + error.what());
  }
}

void FarmSettingsManager::CleanPlayerPrefs() {
  engine::StoredSettings::DeleteKey(key_soundEnabled);
  engine::StoredSettings::DeleteKey(key_musicEnabled);
  engine::StoredSettings::DeleteKey(key_promoEnabled);
}

void FarmSettingsManager::SaveSoundEnabled(bool on) {
  // Changed first, because Save writes what the members hold.
  soundEnabled = on;
  Save();
}

void FarmSettingsManager::SaveMusicEnabled(bool on) {
  musicEnabled = on;
  Save();
}

void FarmSettingsManager::SavePromoEnabled(bool on) {
  promoEnabled = on;
  Save();
}

}  // namespace farm
