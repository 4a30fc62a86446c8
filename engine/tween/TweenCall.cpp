/*
 * Sends the method name to the target, skipping a null target or empty name.
 */
#include "engine/tween/TweenCall.h"

namespace engine {

void TweenCall::Invoke() const {
  SceneObject* object = target.Get();
  if (!object || method.empty()) return;
  object->SendMessage(method);
}

}  // namespace engine
