/*
 * Sends an event as a message only when some component's type info has the method, and otherwise
 * warns.
 */
#include "engine/anim/ClipEventSender.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

bool HasReceiver(const SceneObject& target, std::string_view method) {
  for (Component* component : target.Components()) {
    if (component && component->GetTypeInfo().FindMethod(method)) return true;
  }
  return false;
}

}  // namespace

void ClipEventSender::Send(SceneObject& target, const AnimationEvent& event, std::string_view source) {
  if (!HasReceiver(target, event.functionName)) {
    // insert reports true only for a new name, so later events of the same name stay silent even
    // when they come from another source.
    if (warned_.insert(event.functionName).second) {
      Log::Warning("'" + target.Name() + "' animation event '" + event.functionName + "' of '" + std::string(source) +
                   "' has no receiver");
    }
    return;
  }
  target.SendMessage(event.functionName, event.argument);
}

}  // namespace engine
