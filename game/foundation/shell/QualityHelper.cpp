/*
 * Chooses a quality level from the shader level and processor figures, applies it to the engine
 * and stores a coarser grade that the game can query. SelectQuality drives the whole path:
 * PickQualityForAndroid decides, the engine is switched if needed, and SetDeviceQuality records
 * the grade in a world service. Until that has run, DeviceQuality reports High.
 */
#include "game/foundation/shell/QualityHelper.h"

#include "engine/core/Log.h"
#include "engine/loop/World.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/SystemInfo.h"

namespace farm {

namespace {

struct QualityState : engine::WorldService {
  QualityHelper::DeviceQualities deviceQuality = QualityHelper::DeviceQualities::High;
};

QualityState& State() { return engine::World::Current().Service<QualityState>(); }

}  // namespace

std::string QualityHelper::LevelName(QualityLevels level) {
  switch (level) {
    case QualityLevels::iOSDefault: return "iOSDefault";
    case QualityLevels::AndroidLowest: return "AndroidLowest";
    case QualityLevels::AndroidLow: return "AndroidLow";
    case QualityLevels::AndroidHigh: return "AndroidHigh";
  }
  // A level outside the enum is shown as its number, so the log line stays useful.
  return std::to_string(static_cast<int>(level));
}

bool QualityHelper::HasOldShaderSupport() {
  const int shaderLevel = engine::SystemInfo::graphicsShaderLevel();
  engine::Log::Info("Android Level Check - Shader level: " + std::to_string(shaderLevel));
  // Level 30 itself already counts as new enough.
  return shaderLevel < 30;
}

QualityHelper::QualityLevels QualityHelper::LevelForProcessorValue(long long processorValue) {
  // Below 2500 is lowest, 2500 to 6499 low, and 6500 upwards high. Four cores at 1500 give 6000
  // and so AndroidLow; eight at 2000 give 16000 and so AndroidHigh.
  if (processorValue < 2500) return QualityLevels::AndroidLowest;
  if (processorValue > 6499) return QualityLevels::AndroidHigh;
  return QualityLevels::AndroidLow;
}

QualityHelper::QualityLevels QualityHelper::PickQualityForAndroid() {
  // Old shader support settles the level alone; the processor is not looked at.
  if (HasOldShaderSupport()) return QualityLevels::AndroidLow;
  // Wide enough for any count and frequency the device reports.
  const long long value = static_cast<long long>(engine::SystemInfo::processorCount()) *
                          static_cast<long long>(engine::SystemInfo::processorFrequency());
  engine::Log::Info("Android Level Check - Processor Value: " + std::to_string(value));
  return LevelForProcessorValue(value);
}

void QualityHelper::SelectQuality() {
  const QualityLevels level = PickQualityForAndroid();
  // Skips the engine call when the level is already active; the device grade is still recorded
  // below.
  if (level != GetCurrentQualityLevel()) engine::QualitySettings::SetQualityLevel(static_cast<int>(level), true);
  engine::Log::Info(LevelName(level) + " has been selected for the device. - QualityHelper");
  SetDeviceQuality(level);
}

QualityHelper::QualityLevels QualityHelper::GetCurrentQualityLevel() {
  // The cast is unchecked, so an engine index above 3 gives a value without a name, which differs
  // from every level picked here.
  return static_cast<QualityLevels>(engine::QualitySettings::GetQualityLevel());
}

void QualityHelper::SetDeviceQuality(QualityLevels level) {
  // iOSDefault shares the grade of AndroidHigh. There is no default case, so an unknown level
  // leaves the stored grade as it was.
  switch (level) {
    case QualityLevels::AndroidLowest: State().deviceQuality = DeviceQualities::Lowest; break;
    case QualityLevels::AndroidLow: State().deviceQuality = DeviceQualities::Low; break;
    case QualityLevels::iOSDefault:
    case QualityLevels::AndroidHigh: State().deviceQuality = DeviceQualities::High; break;
  }
}

QualityHelper::DeviceQualities QualityHelper::DeviceQuality() { return State().deviceQuality; }

}  // namespace farm
