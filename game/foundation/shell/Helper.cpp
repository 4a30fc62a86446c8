/*
 * Runs delayed calls as routines on one persistent component and keeps their handles, so they can
 * be stopped singly or all together. The overloads that know an owner first wrap the call in a
 * check that the owner still exists, then pass it to the plain Invoke, which starts the timer and
 * records it.
 */
#include "game/foundation/shell/Helper.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"

namespace farm {

namespace {

// Kept per world, so each world makes its own Helper.
struct HelperInstance : engine::WorldService {
  engine::Ref<Helper> instance;
};

}  // namespace

Helper* Helper::Instance() {
  engine::World& world = engine::World::Current();
  auto& service = world.Service<HelperInstance>();
  if (Helper* live = service.instance.Get()) return live;
  engine::SceneObject* object = engine::SceneObject::Create("Helper");
  world.DontDestroyOnLoad(object);
  service.instance = object->AddComponent<Helper>();
  return service.instance.Get();
}

// The owner is looked up when the timer fires, not when it starts, which is why a handle is
// captured instead of a pointer. An empty handle means there is no owner to check, and the call
// runs unconditionally.
std::function<void()> Helper::Owned(engine::ObjectHandle owner, std::function<void()> method) {
  if (owner.IsNone()) return method;
  return [owner, method = std::move(method)] {
    if (engine::Object::Resolve(owner)) method();
  };
}

engine::Routine Helper::Wait(std::function<void()> method, float waitingTime) {
  co_await engine::Seconds(waitingTime);
  if (method) method();
}

Helper::InvokeHandle Helper::Invoke(std::function<void()> method, float waitingTime) {
  Helper* helper = Instance();
  const InvokeHandle handle = helper->StartRoutine(Wait(std::move(method), waitingTime));
  // The handle stays listed after the call has run; only CancelInvoke or CleanInvokes takes it
  // out.
  helper->invokes.push_back(handle);
  return handle;
}

Helper::InvokeHandle Helper::Invoke(const engine::Object* owner, std::function<void()> method, float waitingTime) {
  return Invoke(Owned(owner ? owner->Handle() : engine::ObjectHandle{}, std::move(method)), waitingTime);
}

Helper::InvokeHandle Helper::Invoke(const engine::Delegate<>& method, float waitingTime) {
  return Invoke(Owned(method.Owner(), method.Function()), waitingTime);
}

void Helper::CancelInvoke(InvokeHandle invoke) {
  if (!invoke) return;
  Helper* helper = Instance();
  helper->StopRoutine(invoke);
  auto& list = helper->invokes;
  list.erase(std::remove(list.begin(), list.end(), invoke), list.end());
}

void Helper::CleanInvokes() {
  Helper* helper = Instance();
  // A copy: the list is emptied anyway, and stopping never adds to it.
  const std::vector<InvokeHandle> pending = helper->invokes;
  for (auto it = pending.rbegin(); it != pending.rend(); ++it) helper->StopRoutine(*it);
  helper->invokes.clear();
}

void Helper::OnLoaderAnimatedIn() { CleanInvokes(); }

engine::Routine Helper::DelayRun(std::function<void()> action, float delayTime) {
  co_await engine::Seconds(delayTime);
  if (action) action();
}

// This is the live list, not a copy: an Invoke or CancelInvoke made while walking it can
// invalidate iterators.
const std::vector<Helper::InvokeHandle>& Helper::Invokes() { return Instance()->invokes; }

}  // namespace farm
