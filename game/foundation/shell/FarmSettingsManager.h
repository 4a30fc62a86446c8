#pragma once
#include <string>

#include "engine/loop/World.h"

namespace farm {

// The three switches a partner settings page would use, kept in the stored settings (1 = on).
class FarmSettingsManager {
 public:
  inline static const std::string key_soundEnabled = "soundenabled";
  inline static const std::string key_musicEnabled = "musicenabled";
  inline static const std::string key_promoEnabled = "promotionenabled";

  // One per run, loaded when first asked for.
  static FarmSettingsManager& Instance();

  bool soundEnabled = true;
  bool musicEnabled = true;
  bool promoEnabled = true;

  void SaveSoundEnabled(bool on);
  void SaveMusicEnabled(bool on);
  void SavePromoEnabled(bool on);
  void Load();
  void Save();
  void CleanPlayerPrefs();
};

}  // namespace farm
