#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// JSON trees keep their members in the order they were read or added.
using Json = nlohmann::ordered_json;

struct JsonParseResult {
  bool ok = false;
  Json value;
  // Empty on success; otherwise names the fault and where it is.
  std::string error;
  // Where parsing stopped: 1-based line and column (in characters), 0-based byte offset.
  std::size_t line = 0;
  std::size_t column = 0;
  std::size_t offset = 0;

  explicit operator bool() const { return ok; }
};

// Arrays and objects nested deeper than this are refused: writing such a tree back out
// recurses once per level, and no document of ours comes near it.
inline constexpr std::size_t kMaxJsonDepth = 512;

// Strict JSON (no comments, no trailing commas, nothing after the value), at most
// kMaxJsonDepth levels deep.
JsonParseResult ParseJson(std::string_view text);
// The same, for readers that only need to know whether it worked: a refused text gives a
// discarded value (is_discarded()).
Json ParseJsonOrDiscarded(std::string_view text);

// Numbers are written the same whatever the C locale; invalid UTF-8 in
// strings is written as U+FFFD rather than failing.
std::string DumpCompact(const Json& json);
std::string DumpIndented(const Json& json, int indent = 4);

// Member `key` of an object when it has the asked type, else the fallback.
// Never throws: a non-object, a missing key and a wrong type all give the fallback.
std::string GetString(const Json& json, std::string_view key, std::string_view fallback = {});
bool GetBool(const Json& json, std::string_view key, bool fallback = false);
// Integers only; values outside the target range give the fallback.
int GetInt(const Json& json, std::string_view key, int fallback = 0);
std::int64_t GetInt64(const Json& json, std::string_view key, std::int64_t fallback = 0);
// Any number.
double GetDouble(const Json& json, std::string_view key, double fallback = 0.0);

}  // namespace engine
