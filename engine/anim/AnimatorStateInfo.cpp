/*
 * Matches a state by its bare name or with the layer prefix, so "Down" and "Base Layer.Down" both
 * name the state "Down".
 */
#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

namespace {
constexpr std::string_view kLayerPrefix = "Base Layer.";
}  // namespace

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
  if (stateName == name) return true;
  return stateName.size() == kLayerPrefix.size() + name.size() && stateName.starts_with(kLayerPrefix) &&
         stateName.substr(kLayerPrefix.size()) == name;
}

}  // namespace engine
