/*
 * Replaces the default hardware figures with world settings when the service is built; SystemInfo
 * then reads them. QualitySettingsService uses ReadPositiveSetting too, for its level index.
 */
#include "engine/platform/SystemInfo.h"

#include <charconv>

#include "engine/core/Log.h"

namespace engine {
namespace {

SystemInfoService& Service() { return World::Current().Service<SystemInfoService>(); }

}  // namespace

bool ReadPositiveSetting(const World& world, const std::string& key, int& value) {
  const std::string text = world.Setting(key);
  // An unset key counts as success and keeps the caller's default, so true does not prove that
  // `value` was written.
  if (text.empty()) return true;
  int parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // from_chars stops at the first character that is not part of the number, so "8 cores" parses as
  // 8 and only the end check refuses it. "0", "-4" and numbers too large for int are refused as
  // well.
  if (error != std::errc() || end != text.data() + text.size() || parsed <= 0) {
    Log::Warning("The setting \"" + key + "\" is not a positive whole number: '" + text + "'; using " +
                 std::to_string(value));
    return false;
  }
  value = parsed;
  return true;
}

SystemInfoService::SystemInfoService() {
  const World& world = World::Current();
  // The results can be ignored, because a refused setting leaves the member's default in place.
  ReadPositiveSetting(world, "shader-level", graphicsShaderLevel);
  ReadPositiveSetting(world, "processor-count", processorCount);
  ReadPositiveSetting(world, "processor-frequency", processorFrequency);
  ReadPositiveSetting(world, "system-memory", systemMemorySize);
}

int SystemInfo::graphicsShaderLevel() { return Service().graphicsShaderLevel; }
int SystemInfo::processorCount() { return Service().processorCount; }
int SystemInfo::processorFrequency() { return Service().processorFrequency; }
int SystemInfo::systemMemorySize() { return Service().systemMemorySize; }

}  // namespace engine
