/*
 * Finds the notices service of the current world at each call; without a world or service,
 * reporting does nothing.
 */
#include "engine/loop/EventNotices.h"

namespace engine {

bool EventNotices::Listening() {
  World* world = World::TryCurrent();
  return world && world->FindService<EventNotices>();
}

void EventNotices::Report(std::string_view name) {
  World* world = World::TryCurrent();
  if (auto* notices = world ? world->FindService<EventNotices>() : nullptr) notices->Raised.Raise(std::string(name));
}

}  // namespace engine
