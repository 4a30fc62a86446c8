/*
 * Registers two callbacks that capture this object with the current world; the destructor takes
 * both out again if a world is still current.
 */
#include "engine/net/NetworkService.h"

namespace engine {

NetworkService::NetworkService() {
  World& world = World::Current();
  hook_ = world.AddFrameHook(FrameHook::NetworkPolling, [this] { http_.Poll(); });
  pacing_ = world.AddPacingCheck([this] { return http_.ActiveTransfers() > 0; });
}

NetworkService::~NetworkService() {
  if (World* world = World::TryCurrent()) {
    world->RemoveFrameHook(hook_);
    world->RemovePacingCheck(pacing_);
  }
}

}  // namespace engine
