#pragma once
#include <string>

namespace farm {

// Picks the engine's quality level from the device's hardware and keeps the matching coarse
// quality for the game.
class QualityHelper {
 public:
  enum class DeviceQualities { Lowest = 0, Low = 1, High = 2 };
  // Indexes of the engine's quality levels.
  enum class QualityLevels { iOSDefault = 0, AndroidLowest = 1, AndroidLow = 2, AndroidHigh = 3 };

  static void SelectQuality();
  static QualityLevels PickQualityForAndroid();
  static QualityLevels PickQualityForiOS() { return QualityLevels::iOSDefault; }
  // The level a processor value (count times MHz) gives.
  static QualityLevels LevelForProcessorValue(long long processorValue);
  static bool HasOldShaderSupport();
  static QualityLevels GetCurrentQualityLevel();
  // Levels beyond AndroidHigh change nothing.
  static void SetDeviceQuality(QualityLevels level);
  static DeviceQualities DeviceQuality();
  static std::string LevelName(QualityLevels level);
};

}  // namespace farm
