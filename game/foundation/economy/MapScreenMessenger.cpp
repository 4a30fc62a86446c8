/*
 * Keeps the messenger that woke last in a world service, where Instance finds it.
 */
#include "game/foundation/economy/MapScreenMessenger.h"

#include "engine/core/Ref.h"
#include "engine/loop/World.h"

namespace farm {

namespace {

struct MapScreenMessengerInstance : engine::WorldService {
  engine::Ref<MapScreenMessenger> instance;
};

engine::Ref<MapScreenMessenger>& TheInstance() {
  return engine::World::Current().Service<MapScreenMessengerInstance>().instance;
}

}  // namespace

MapScreenMessenger* MapScreenMessenger::Instance() { return TheInstance().Get(); }

void MapScreenMessenger::Awake() { TheInstance() = engine::Ref<MapScreenMessenger>(this); }

void MapScreenMessenger::OnDestroy() {
  // Another messenger may have registered since this one woke; the check keeps that newer entry in
  // place.
  if (TheInstance().Get() == this) TheInstance() = {};
}

}  // namespace farm
