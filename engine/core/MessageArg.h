#pragma once
#include <string>
#include <variant>

namespace engine {

class Object;

// The one optional argument of a message sent by method name.
using MessageArg = std::variant<std::monostate, int, float, bool, std::string, Object*>;

}  // namespace engine
