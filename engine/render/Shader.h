#pragma once
#include <string>
#include <string_view>

namespace engine {

// Shader property names as ids. Ids are fixed for the life of the process.
class Shader {
 public:
  static int PropertyToID(std::string_view name);
  // The name of an id; empty for an id never handed out.
  static std::string PropertyName(int id);
};

}  // namespace engine
