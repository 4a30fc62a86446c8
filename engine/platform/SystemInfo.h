#pragma once
#include <string>

#include "engine/loop/World.h"

namespace engine {

// The simulated device's hardware, from the host configuration (world settings "shader-level",
// "processor-count", "processor-frequency" in MHz, "system-memory" in MB). A value that is not
// a positive whole number is reported once and the default kept.
class SystemInfoService : public WorldService {
 public:
  SystemInfoService();

  int graphicsShaderLevel = 50;
  int processorCount = 8;
  int processorFrequency = 2000;
  int systemMemorySize = 4096;
};

// Static access as the game expects it.
class SystemInfo {
 public:
  static int graphicsShaderLevel();
  static int processorCount();
  static int processorFrequency();
  static int systemMemorySize();
};

// Reads a positive whole number from world setting `key`; false (with a warning) when it is set
// and not one, leaving `value` alone.
bool ReadPositiveSetting(const World& world, const std::string& key, int& value);

}  // namespace engine
