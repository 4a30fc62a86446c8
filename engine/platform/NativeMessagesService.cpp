/*
 * Queues actions under a mutex and runs them from a frame hook. Send wraps a message as an action
 * for Post, so messages and native callbacks share one queue and keep their common order.
 */
#include "engine/platform/NativeMessagesService.h"

#include <exception>

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/ObjectFinder.h"

namespace engine {

NativeMessagesService::NativeMessagesService() {
  hook_ = World::Current().AddFrameHook(FrameHook::NativeMessages, [this] { Deliver(); });
}

NativeMessagesService::~NativeMessagesService() {
  // The hook captures `this`, so it has to go when the service does; the null check covers a
  // teardown with no current world.
  if (World* world = World::TryCurrent()) world->RemoveFrameHook(hook_);
}

void NativeMessagesService::Send(std::string objectName, std::string methodName, std::string message) {
  // The object is looked up when the action runs, not here, so a target that appears before
  // delivery is still found.
  Post([objectName = std::move(objectName), methodName = std::move(methodName), message = std::move(message)] {
    DeliverNow(objectName, methodName, message);
  });
}

void NativeMessagesService::Post(std::function<void()> action) {
  if (!action) return;
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(action));
}

std::size_t NativeMessagesService::PendingCount() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

void NativeMessagesService::Deliver() {
  // Swapping the queue out lets an action call Post without deadlocking on the mutex. Whatever it
  // posts lands in the emptied pending_ and waits for the next Deliver.
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(mutex_);
    due.swap(pending_);
  }
  for (auto& action : due) {
    GuardedCall("Native callback threw", action);
  }
}

void NativeMessagesService::DeliverNow(const std::string& objectName, const std::string& methodName,
                                           const std::string& message) {
  SceneObject* target = ObjectFinder::Find(objectName);
  if (!target) {
    Log::Warning("Native message " + methodName + " dropped: no active object named \"" + objectName + "\"");
    return;
  }
  target->SendMessage(methodName, message, SendMessageOptions::RequireReceiver);
}

void NativeMessages::Send(std::string objectName, std::string methodName, std::string message) {
  World::Current().Service<NativeMessagesService>().Send(std::move(objectName), std::move(methodName),
                                                        std::move(message));
}

}  // namespace engine
