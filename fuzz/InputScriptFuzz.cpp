#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/ScriptedInputDevice.h"
#include "engine/testing/InputScript.h"

// Both script readers: the player's timed steps and the scripted device's lines. A bad line is an
// error naming it; a refused script schedules nothing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto script = engine::InputScript::Parse(text, error);
  if (!script && error.empty()) __builtin_trap();

  engine::ScriptedInputDevice device;
  error.clear();
  if (!device.LoadScript(text, error)) {
    if (error.empty() || !device.Idle()) __builtin_trap();
  }
  return 0;
}
