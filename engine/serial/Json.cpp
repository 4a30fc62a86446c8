/*
 * Parses JSON text into a tree or a located error, writes trees back out, and reads typed members
 * with fallbacks. ParseJson first scans the raw text for excess depth, then lets nlohmann parse
 * it; both kinds of refusal go through Locate, which must run before Position because Position
 * prints the fields Locate fills. The getters share Member, which turns a non-object or a missing
 * key into a null pointer, so they only have to check the type.
 */
#include "engine/serial/Json.h"

#include <algorithm>
#include <limits>

#include "engine/serial/Utf.h"

namespace engine {
namespace {

// nlohmann's message reads "[json.exception.parse_error.101] parse error at
// line 1, column 2: <reason>"; keep the reason and give our own position. The
// reason quotes the input, which may be ill-formed UTF-8.
std::string Reason(const nlohmann::json::parse_error& error) {
  // The search text has a space, so it skips "parse_error" in the bracketed tag. The first ": "
  // after it ends the position; if either mark is missing, the whole message is kept.
  const std::string what = error.what();
  const std::size_t start = what.find("parse error");
  const std::size_t colon = start == std::string::npos ? std::string::npos : what.find(": ", start);
  const std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
  return Utf::ToUtf8(Utf::ToUtf16(reason));
}

void Locate(JsonParseResult& result, std::string_view text, std::size_t offset) {
  // The clamp keeps the loop below inside the text. An offset equal to the size is valid and means
  // the end of input.
  result.offset = std::min(offset, text.size());
  result.line = 1;
  result.column = 1;
  for (std::size_t i = 0; i < result.offset; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n') {
      ++result.line;
      result.column = 1;
    } else if ((byte & 0xC0) != 0x80) {
      // UTF-8 continuation bytes (10xxxxxx) do not advance the column, so a two-byte "é" counts as
      // one.
      ++result.column;
    }
  }
}

// Where the first array or object deeper than kMaxJsonDepth opens, or npos. Brackets inside
// strings do not count; text that is not JSON may be miscounted, but then the parse fails anyway.
std::size_t TooDeepAt(std::string_view text) {
  std::size_t depth = 0;
  bool inString = false;
  bool escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // The character after a backslash is skipped whatever it is: \" does not close the string,
      // and in \\" the second backslash is used up, so the quote does close it.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 512, the 513th bracket open at once is the one reported.
      if (++depth > kMaxJsonDepth) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // The check on depth above keeps a stray closing bracket from wrapping the unsigned count
      // below zero.
      --depth;
    }
  }
  return std::string_view::npos;
}

std::string Position(const JsonParseResult& result) {
  return "JSON parse error at line " + std::to_string(result.line) + ", column " + std::to_string(result.column) +
         " (byte " + std::to_string(result.offset) + "): ";
}

// The result points into `json`, so it is good only while that tree lives and is not changed.
const Json* Member(const Json& json, std::string_view key) {
  if (!json.is_object()) return nullptr;
  const auto it = json.find(std::string(key));
  return it == json.end() ? nullptr : &*it;
}

std::string Dump(const Json& json, int indent) {
  return json.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

JsonParseResult ParseJson(std::string_view text) {
  JsonParseResult result;
  // Checked before parsing, so a tree that is too deep is never built.
  if (const std::size_t deep = TooDeepAt(text); deep != std::string_view::npos) {
    Locate(result, text, deep);
    result.error = Position(result) + "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return result;
  }
  try {
    result.value = Json::parse(text.begin(), text.end());
    result.ok = true;
    return result;
  } catch (const nlohmann::json::parse_error& error) {
    // `byte` counts characters read, the faulty one included.
    Locate(result, text, error.byte == 0 ? 0 : error.byte - 1);
    result.error = Position(result) + Reason(error);
  } catch (const std::exception& error) {
    result.error = std::string("JSON parse error: ") + error.what();
  }
  result.value = Json();
  return result;
}

Json ParseJsonOrDiscarded(std::string_view text) {
  JsonParseResult parsed = ParseJson(text);
  // A discarded value is distinct from null, so a refused text can be told from the valid text
  // "null".
  return parsed ? std::move(parsed.value) : Json(Json::value_t::discarded);
}

std::string DumpCompact(const Json& json) { return Dump(json, -1); }
// nlohmann takes a negative indent as the compact form; raising it to 0 keeps the line breaks.
std::string DumpIndented(const Json& json, int indent) { return Dump(json, indent < 0 ? 0 : indent); }

std::string GetString(const Json& json, std::string_view key, std::string_view fallback) {
  const Json* member = Member(json, key);
  return member && member->is_string() ? member->get_ref<const std::string&>() : std::string(fallback);
}

bool GetBool(const Json& json, std::string_view key, bool fallback) {
  const Json* member = Member(json, key);
  return member && member->is_boolean() ? member->get<bool>() : fallback;
}

std::int64_t GetInt64(const Json& json, std::string_view key, std::int64_t fallback) {
  const Json* member = Member(json, key);
  if (!member) return fallback;
  // Must come before the is_number_integer() test, which is true for unsigned values as well.
  // Without the range check 9223372036854775808 would turn negative in the cast; here it gives the
  // fallback. A number stored as floating point, such as 1.0, matches neither test and falls back
  // too.
  if (member->is_number_unsigned()) {
    const auto value = member->get<std::uint64_t>();
    return value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
               ? fallback
               : static_cast<std::int64_t>(value);
  }
  return member->is_number_integer() ? member->get<std::int64_t>() : fallback;
}

int GetInt(const Json& json, std::string_view key, int fallback) {
  const std::int64_t value = GetInt64(json, key, std::numeric_limits<std::int64_t>::min());
  // The sentinel is outside the int range too, so it falls back with the rest.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return fallback;
  return static_cast<int>(value);
}

// Integers are accepted and converted, so those beyond 2^53 may lose their low digits.
double GetDouble(const Json& json, std::string_view key, double fallback) {
  const Json* member = Member(json, key);
  return member && member->is_number() ? member->get<double>() : fallback;
}

}  // namespace engine
