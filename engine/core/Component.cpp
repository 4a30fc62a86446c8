/*
 * Passes a component's requests on to its owning scene object, or to the current object lifecycle,
 * which handles routines and delayed calls. Without an owner, a component uses its own name,
 * counts as inactive and can't start routines.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectLifecycle.h"

namespace engine {

const TypeInfo& Component::StaticType() {
  static const TypeInfo info("Component", &Object::StaticType());
  return info;
}
const TypeInfo& Component::GetTypeInfo() const { return StaticType(); }

Component::Component() = default;
Component::~Component() = default;

Transform* Component::GetTransform() const { return owner_ ? owner_->GetTransform() : nullptr; }

const std::string& Component::Name() const { return owner_ ? owner_->Name() : name_; }

void Component::SetName(std::string name) {
  if (owner_) owner_->SetName(std::move(name));
  else name_ = std::move(name);
}

void Component::SetEnabled(bool enabled) {
  // Setting the same value again returns early, so the lifecycle hears of real changes only. The
  // flag is stored before that call, so code run from it sees the new value.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_) ObjectLifecycle::Current()->OnComponentEnabledChanged(this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  // Only the object's active state counts here: a disabled component on an active object can still
  // start a routine.
  if (!owner_ || !owner_->ActiveInHierarchy()) {
    Log::Error("Routine couldn't be started because the object '" + Name() + "' is inactive!");
    return {};
  }
  return ObjectLifecycle::Current()->StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { ObjectLifecycle::Current()->StopRoutine(handle); }
void Component::StopAllRoutines() { ObjectLifecycle::Current()->StopAllRoutines(this); }

void Component::Invoke(std::string_view method, float seconds) {
  ObjectLifecycle::Current()->Invoke(this, std::string(method), seconds, 0);
}

void Component::InvokeRepeating(std::string_view method, float seconds, float repeatRate) {
  ObjectLifecycle::Current()->Invoke(this, std::string(method), seconds, repeatRate);
}

void Component::CancelInvoke(std::string_view method) { ObjectLifecycle::Current()->CancelInvoke(this, method); }
void Component::CancelInvoke() { ObjectLifecycle::Current()->CancelInvoke(this, {}); }
bool Component::IsInvoking(std::string_view method) const {
  return ObjectLifecycle::Current()->IsInvoking(this, method);
}

bool Component::ReceiveMessage(std::string_view method, const MessageArg& arg) {
  // The lookup goes through the virtual GetTypeInfo, so it starts from the derived type. An
  // unknown name returns false without a log entry, and a found method's own call result is passed
  // back.
  const MethodInfo* info = GetTypeInfo().FindMethod(method);
  return info && info->call(this, arg);
}

}  // namespace engine
