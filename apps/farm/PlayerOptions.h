#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace farm {

struct PlayerOptions {
  std::string scene;  // empty = the first scene of the build list
  double seconds = 10.0;
  double fps = 60.0;
  std::string dataDir;
  std::string resources;
  std::string assets;
  uint32_t seed = 0;
  // A scripted session (see engine/input/ScriptSteps.h); empty = no input.
  std::string script;
  // Where the run's trace goes (JSON lines); empty = none.
  std::string trace;
  // Print a digest of the world's state at the end.
  bool digest = false;
  // Host configuration handed to the world as settings ("language", "platform", "api-level", "screen",
  // "dev-log", "data-url", "account-url", "shader-level", "processor-count", "processor-frequency", "system-memory",
  // "quality-level").
  std::map<std::string, std::string> device;
};

// Parses `farm run ...`; on failure returns nothing and sets `error`.
std::optional<PlayerOptions> ParsePlayerOptions(const std::vector<std::string>& args, std::string& error);
std::string PlayerUsage();
std::string DefaultDataDir();

}  // namespace farm
