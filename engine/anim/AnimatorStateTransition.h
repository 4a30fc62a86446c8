#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimatorCondition.h"

namespace engine {

// A way out of a state (or out of any state). It is taken when all its
// conditions hold and, with an exit time, once the state's normalised time
// reaches `exitTime`: on every loop when the state loops and the exit time is
// below 1, from then on otherwise. Triggers it tests are consumed when taken.
// A transition with neither conditions nor an exit time is never taken.
struct AnimatorStateTransition {
  std::string destinationState;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;       // normalised time of the source state
  float duration = 0.0f;       // seconds during which both states play
  float offset = 0.0f;         // normalised time the destination starts at
  bool canTransitionToSelf = true;  // any-state transitions only

  AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, float threshold, std::string parameter) {
    conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
  }
};

}  // namespace engine
