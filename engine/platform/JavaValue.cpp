/*
 * Looks the name up by the variant's index, so kNames must keep the order of JavaValue's
 * alternatives.
 */
#include "engine/platform/JavaValue.h"

namespace engine {

const char* JavaTypeName(const JavaValue& value) {
  static constexpr const char* kNames[] = {"null", "boolean", "int", "long", "float", "double", "String", "Object"};
  return kNames[value.index()];
}

}  // namespace engine
