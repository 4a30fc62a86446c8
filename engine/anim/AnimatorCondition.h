#pragma once
#include <string>

#include "engine/anim/AnimatorControllerParameter.h"
#include "engine/anim/EnumField.h"

namespace engine {

// If / IfNot test a bool or a trigger; Greater / Less a float or an int;
// Equals / NotEqual an int.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

inline constexpr std::pair<const char*, AnimatorConditionMode> kAnimatorConditionModeNames[] = {
    {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
    {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
    {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual},
};

// One test of a transition on a parameter.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

// Whether a condition of `mode` can test a parameter of `type`.
inline bool ConditionModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
  using Mode = AnimatorConditionMode;
  using Type = AnimatorControllerParameterType;
  switch (mode) {
    case Mode::If:
    case Mode::IfNot:
      return type == Type::Bool || type == Type::Trigger;
    case Mode::Greater:
    case Mode::Less:
      return type == Type::Float || type == Type::Int;
    case Mode::Equals:
    case Mode::NotEqual:
      return type == Type::Int;
  }
  return false;
}

}  // namespace engine
