#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// A reference to a Java object held by the bridge; released through the bridge.
struct JavaRef {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(JavaRef, JavaRef) = default;
};

// A value crossing the bridge: null, a primitive, text or an object reference.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, JavaRef>;

// The Java type name of the value's kind, for error messages ("int", "long", "String"...).
const char* JavaTypeName(const JavaValue& value);

}  // namespace engine
