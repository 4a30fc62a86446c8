/*
 * Keeps the game's on-screen flag as a service of the current world and reports changes and
 * readiness on the bus under the game's module key.
 */
#include "framework/core/QZBaseGameProxy.h"

#include "engine/loop/World.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/events/OnModuleInitializedEvent.h"
#include "framework/core/events/OnModuleOnScreenEvent.h"

namespace QZ::Base {
namespace {

struct GameProxyState : engine::WorldService {
  bool isModuleOnScreen = false;
};

}  // namespace

using EventAggregator::QZBaseEventAggregator;

void QZBaseGameProxy::SetIsModuleOnScreen(bool value) {
  engine::World::Current().Service<GameProxyState>().isModuleOnScreen = value;
  // Published after the flag is stored, so a handler that asks GetIsModuleOnScreen already reads
  // the new value.
  QZBaseEventAggregator::GetEvent<EventAggregator::OnModuleOnScreenEvent>().Publish(ModuleKey, value);
}

// Looks the state up without creating it: no world or no stored flag means false.
bool QZBaseGameProxy::GetIsModuleOnScreen() {
  engine::World* world = engine::World::TryCurrent();
  const GameProxyState* state = world ? world->FindService<GameProxyState>() : nullptr;
  return state && state->isModuleOnScreen;
}

// Reports ready at once. An override has to publish this event too, or the key stays pending in
// the registry.
void QZBaseGameProxy::LoadAndInitializeModule() {
  QZBaseEventAggregator::GetEvent<EventAggregator::OnModuleInitializedEvent>().Publish(ModuleKey);
}

}  // namespace QZ::Base
