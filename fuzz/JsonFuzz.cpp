#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/serial/Json.h"

namespace {

// "!nest N" stands for a data-service reply nested N levels deep, too large to keep as a seed:
// {"updaterData": [[[...]]]}.
std::string Expand(std::string_view input) {
  constexpr std::string_view kNest = "!nest ";
  if (!input.starts_with(kNest)) return std::string(input);
  std::size_t depth = 0;
  const auto digits = input.substr(kNest.size());
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), depth);
  if (ec != std::errc() || depth > 1'000'000) return std::string(input);
  return "{\"updaterData\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
}

}  // namespace

// Whatever the parser takes must survive the way back: its compact text parses again to the same
// text. A refusal is fine; a crash, a UBSan report or a changed value is not.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = Expand(std::string_view(reinterpret_cast<const char*>(data), size));
  const engine::JsonParseResult parsed = engine::ParseJson(text);
  if (!parsed) return 0;
  const std::string dumped = engine::DumpCompact(parsed.value);
  const engine::JsonParseResult again = engine::ParseJson(dumped);
  if (!again || engine::DumpCompact(again.value) != dumped) __builtin_trap();
  engine::DumpIndented(parsed.value);
  return 0;
}
