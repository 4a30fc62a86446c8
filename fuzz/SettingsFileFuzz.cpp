#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/storage/SettingsStore.h"

namespace fs = std::filesystem;

// A settings file with any bytes in it: the store starts (empty, when the file is damaged), and a
// setting written and saved afterwards is there on the next start.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path folder = fs::temp_directory_path() / ("farm-fuzz-settings-" + std::to_string(getpid()));
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  std::ofstream(folder / engine::SettingsStore::kFileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  {
    engine::SettingsStore store(folder);
    store.GetInt("k");
    store.GetFloat("k");
    store.GetString("k");
    store.HasKey("name");
    store.SetString("fuzz-key", "kept");
    if (!store.Save()) __builtin_trap();
  }
  engine::SettingsStore reloaded(folder);
  if (reloaded.GetString("fuzz-key") != "kept") __builtin_trap();
  return 0;
}
