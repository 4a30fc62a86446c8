/*
 * Adds a behaviour to the GUI service on enable and removes it on disable, if world and service
 * are found.
 */
#include "engine/imgui/GuiBehaviour.h"

#include "engine/imgui/GuiService.h"

namespace engine {

void GuiBehaviour::OnEnable() { GuiService::Get().Add(this); }

void GuiBehaviour::OnDisable() {
  if (World* world = World::TryCurrent()) {
    if (auto* service = world->FindService<GuiService>()) service->Remove(this);
  }
}

}  // namespace engine
