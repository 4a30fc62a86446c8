#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/serial/Json.h"

namespace engine {

// The plain-record layer: a record lists its fields once (static Reflect(Fields<R>&)).
// Reading keeps defaults for missing keys and ignores unknown ones; writing follows
// the declaration order, enums as integers, numbers independent of the locale.
class JsonUtility {
 public:
  template <class R>
  static std::optional<R> FromJson(std::string_view text, std::string* error = nullptr) {
    R record{};
    if (!FromJsonOverwrite(text, record, error)) return std::nullopt;
    return record;
  }

  // Overlays the keys present in `text` on `record`. False (record untouched) when the
  // text is not a JSON object; a field of the wrong type keeps its value and is reported.
  template <class R>
  static bool FromJsonOverwrite(std::string_view text, R& record, std::string* error = nullptr) {
    JsonParseResult parsed = ParseJson(text);
    if (!parsed.ok) {
      if (error) *error = parsed.error;
      return false;
    }
    if (!parsed.value.is_object()) {
      if (error) *error = "JSON text is not an object";
      return false;
    }
    ReadContext context("JSON");
    context.SetQuiet(true);
    FieldCodec<R>::Read(parsed.value, record, context);
    if (error) *error = context.Errors().empty() ? std::string() : context.Errors().front();
    return true;
  }

  template <class R>
  static std::string ToJson(const R& record, bool pretty = false) {
    Json out;
    FieldCodec<R>::Write(out, record);
    return pretty ? DumpIndented(out) : DumpCompact(out);
  }
};

}  // namespace engine
