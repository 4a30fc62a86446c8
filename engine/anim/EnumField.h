/*
 * Reads an enum from JSON as a name or an integer and writes it by name where it has one, using
 * one kind of name table for both.
 */
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/FieldCodec.h"

namespace engine {

// Authored enums of the animation data may be written by name ("Loop") or by value (2).
template <class E, size_t N>
void ReadEnumField(const Json& j, E& value, ReadContext& context, const std::pair<const char*, E> (&names)[N]) {
  if (FieldJson::IsInteger(j)) {
    value = static_cast<E>(FieldJson::Int64(j));
    return;
  }
  if (FieldJson::IsString(j)) {
    const std::string& text = FieldJson::String(j);
    for (const auto& [name, e] : names) {
      if (text == name) {
        value = e;
        return;
      }
    }
  }
  // Reached by an unknown name or another JSON type; `value` keeps what it held before.
  std::string expected;
  for (const auto& [name, e] : names) expected += (expected.empty() ? "" : ", ") + std::string(name);
  context.Error("expected one of " + expected);
}

template <class E, size_t N>
void WriteEnumField(Json& out, E value, const std::pair<const char*, E> (&names)[N]) {
  for (const auto& [name, e] : names) {
    if (e == value) {
      FieldJson::SetString(out, name);
      return;
    }
  }
  // A value without a name goes out as an integer, which ReadEnumField takes back.
  FieldJson::SetInt64(out, static_cast<int64_t>(value));
}

}  // namespace engine
