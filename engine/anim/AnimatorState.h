#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorStateTransition.h"
#include "engine/anim/StateMachineBehaviour.h"

namespace engine {

// A state of an animator controller: a clip (or none: an empty state lasts one
// second), a speed, its transitions in priority order and the behaviours each
// animator makes for it.
struct AnimatorState {
  using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

  std::string name;
  std::shared_ptr<AnimationClip> clip;
  float speed = 1.0f;
  std::string tag;
  // A deque, so that references returned by AddTransition stay valid.
  std::deque<AnimatorStateTransition> transitions;
  std::vector<BehaviourFactory> behaviours;

  AnimatorStateTransition& AddTransition(std::string destination) {
    transitions.emplace_back();
    transitions.back().destinationState = std::move(destination);
    return transitions.back();
  }
  template <class T>
  void AddBehaviour() {
    behaviours.push_back([] { return std::unique_ptr<StateMachineBehaviour>(std::make_unique<T>()); });
  }
  void AddBehaviour(BehaviourFactory factory) { behaviours.push_back(std::move(factory)); }

  // Clips that loop or ping-pong make a looping state.
  bool Loops() const { return clip && IsRepeating(clip->wrapMode); }
  // Seconds of one pass; an empty state takes one second.
  double Length() const { return clip ? clip->length : 1.0; }
};

}  // namespace engine
