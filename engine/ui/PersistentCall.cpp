/*
 * Delivers an authored UI event call to its target by method name. Invoke resolves the target,
 * picks the argument for the mode, then either broadcasts to a scene object or calls one
 * component. Each failure is logged and ends the call, with nothing returned to the caller.
 */
#include "engine/ui/PersistentCall.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"

namespace engine {

void PersistentCall::Invoke(const MessageArg& eventValue) const {
  Object* object = target.Get();
  if (!object) {
    Log::Warning("UI event: the target of the call to '" + method + "' is missing");
    return;
  }
  // Void mode, or a mode value outside the enum, sends this default argument.
  MessageArg arg;
  switch (mode) {
    case Mode::Void: break;
    case Mode::Object: arg = objectArgument.Get(); break;
    case Mode::Int: arg = intArgument; break;
    case Mode::Float: arg = floatArgument; break;
    case Mode::String: arg = stringArgument; break;
    case Mode::Bool: arg = boolArgument; break;
    case Mode::Dynamic: arg = eventValue; break;
  }
  if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
    sceneObject->SendMessage(method, arg, SendMessageOptions::RequireReceiver);
    return;
  }
  auto* component = dynamic_cast<Component*>(object);
  if (!component) {
    Log::Warning("UI event: '" + object->Name() + "' cannot receive '" + method + "'");
    return;
  }
  // The lookup comes first so that a missing method and an unsuitable argument log different
  // errors.
  const MethodInfo* info = component->GetTypeInfo().FindMethod(method);
  if (!info) {
    Log::Error("UI event: " + component->GetTypeInfo().Name() + " has no method '" + method + "'");
    return;
  }
  if (!component->ReceiveMessage(method, arg)) {
    Log::Error("UI event: the argument does not fit " + component->GetTypeInfo().Name() + "." + method);
  }
}

}  // namespace engine
