/*
 * Registers the messenger in a per-world service on Awake, so others can reach it through
 * Instance, which gives null when there is none.
 */
#include "game/foundation/minigame/MinigameMessenger.h"

#include "engine/core/Ref.h"
#include "engine/loop/World.h"

namespace farm {

namespace {

struct MinigameMessengerInstance : engine::WorldService {
  engine::Ref<MinigameMessenger> instance;
};

engine::Ref<MinigameMessenger>& TheInstance() { return engine::World::Current().Service<MinigameMessengerInstance>().instance; }

}  // namespace

MinigameMessenger* MinigameMessenger::Instance() { return TheInstance().Get(); }

void MinigameMessenger::Awake() { TheInstance() = engine::Ref<MinigameMessenger>(this); }

void MinigameMessenger::OnDestroy() {
  // Clears the entry only if it is still this one, sparing a successor that has already
  // registered.
  if (TheInstance().Get() == this) TheInstance() = {};
}

}  // namespace farm
