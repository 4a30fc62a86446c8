#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/HeadlessHost.h"

namespace fs = std::filesystem;

// The input is the template "Self" of an overlay folder beside the shipped resources, so it can
// name itself and the shipped templates. A bad template is an error, never a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path overlay = fs::temp_directory_path() / ("farm-fuzz-template-" + std::to_string(getpid()));
  fs::create_directories(overlay);
  std::ofstream(overlay / "Self.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::WorldConfig config;
  config.resourcesOverlay = overlay;
  engine::HeadlessHost host(config);
  if (engine::SceneObject* prototype = engine::Resources::Get().LoadTemplate("Self")) {
    engine::Instantiate(prototype);
    host.StepFrames(1);
  }
  return 0;
}
