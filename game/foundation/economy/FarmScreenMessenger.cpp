/*
 * Keeps the current messenger in a per-world service: Awake fills the slot, Instance reads it and
 * OnDestroy empties it.
 */
#include "game/foundation/economy/FarmScreenMessenger.h"

#include "engine/core/Ref.h"
#include "engine/loop/World.h"

namespace farm {

namespace {

struct FarmScreenMessengerInstance : engine::WorldService {
  engine::Ref<FarmScreenMessenger> instance;
};

engine::Ref<FarmScreenMessenger>& TheInstance() {
  return engine::World::Current().Service<FarmScreenMessengerInstance>().instance;
}

}  // namespace

FarmScreenMessenger* FarmScreenMessenger::Instance() { return TheInstance().Get(); }

void FarmScreenMessenger::Awake() { TheInstance() = engine::Ref<FarmScreenMessenger>(this); }

void FarmScreenMessenger::OnDestroy() {
  // A messenger that woke later may already hold the slot; it must stay reachable.
  if (TheInstance().Get() == this) TheInstance() = {};
}

}  // namespace farm
