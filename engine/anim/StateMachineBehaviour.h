#pragma once
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace engine {

class Animator;
struct AnimatorStateInfo;

// Hooks on a state of an animator controller. Each animator has its own
// instances, made when it takes the controller. Derive, declare ENGINE_TYPE and
// register the type so that controller files can name it.
class StateMachineBehaviour : public Object {
  ENGINE_TYPE(StateMachineBehaviour, Object)
 public:
  // When the state starts (at the start of a transition into it).
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
  // Each frame between enter and exit.
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
  // When the state ends (at the end of a transition out of it).
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
};

}  // namespace engine
