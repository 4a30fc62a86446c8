/*
 * Ties the main-thread queue to the frame loop through a hook that captures this, and removes the
 * hook on destruction if a world still exists.
 */
#include "engine/threads/ThreadServices.h"

namespace engine {

MainThreadService::MainThreadService() {
  World& world = World::Current();
  hook_ = world.AddFrameHook(FrameHook::MainThreadQueue, [this] {
    queue_.RunDue(World::Current().GetClock().unscaledTime);
  });
}

MainThreadService::~MainThreadService() {
  if (World* world = World::TryCurrent()) world->RemoveFrameHook(hook_);
}

}  // namespace engine
