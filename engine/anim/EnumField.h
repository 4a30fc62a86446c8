#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/FieldCodec.h"

namespace engine {

// Authored enums of the animation data may be written by name ("Loop") or by value (2).
template <class E, size_t N>
void ReadEnumField(const Json& j, E& value, ReadContext& context, const std::pair<const char*, E> (&names)[N]) {
  if (j.is_number_integer()) {
    value = static_cast<E>(j.get<int64_t>());
    return;
  }
  if (j.is_string()) {
    const std::string text = j.get<std::string>();
    for (const auto& [name, e] : names) {
      if (text == name) {
        value = e;
        return;
      }
    }
  }
  std::string expected;
  for (const auto& [name, e] : names) expected += (expected.empty() ? "" : ", ") + std::string(name);
  context.Error("expected one of " + expected);
}

template <class E, size_t N>
void WriteEnumField(Json& out, E value, const std::pair<const char*, E> (&names)[N]) {
  for (const auto& [name, e] : names) {
    if (e == value) {
      out = name;
      return;
    }
  }
  out = static_cast<int64_t>(value);
}

}  // namespace engine
