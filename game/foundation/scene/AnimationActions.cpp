#include "game/foundation/scene/AnimationActions.h"

namespace farm {

void AnimationActions::InvokeAnimationAction(std::string name) {
  // A call may change the list; the entries are copies sharing their listeners.
  for (AnimationAction action : std::vector<AnimationAction>(events)) {
    if (action.name == name) action.InvokeAnimationAction();
  }
}

}  // namespace farm
