#pragma once
#include <map>
#include <string>

#include "engine/platform/JavaValue.h"

namespace engine {

// The state of one Java object on the bridge's side: its class and its fields.
struct JavaInstance {
  std::string className;
  std::map<std::string, JavaValue> fields;
};

}  // namespace engine
