#pragma once
#include <string>
#include <vector>

#include "engine/loop/World.h"

namespace engine {

// The quality levels of the build and the one in use. The levels are the project's four
// (iOSDefault, AndroidLowest, AndroidLow, AndroidHigh), or the comma-separated names of the
// world setting "quality-levels"; the run starts at the last (the highest) unless the world
// setting "quality-level" names an index.
class QualitySettingsService : public WorldService {
 public:
  QualitySettingsService();

  std::vector<std::string> names;
  int level = 0;
  // How often a level was switched to with its expensive changes applied (a headless run has
  // none to apply; tests read that the switch asked for them).
  int expensiveChanges = 0;
};

// Static access as the game expects it.
class QualitySettings {
 public:
  static const std::vector<std::string>& names();
  static int GetQualityLevel();
  // An index outside the levels changes nothing and is reported.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
};

}  // namespace engine
