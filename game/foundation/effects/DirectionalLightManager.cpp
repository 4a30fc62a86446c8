#include "game/foundation/effects/DirectionalLightManager.h"

#include <optional>

#include "engine/loop/World.h"

namespace farm {

namespace {

// One colour for the whole run: a world is a run, so a fresh world starts without one.
struct SharedLightColor : engine::WorldService {
  std::optional<engine::Color> color;
};

std::optional<engine::Color>& TheColor() { return engine::World::Current().Service<SharedLightColor>().color; }

}  // namespace

engine::Color DirectionalLightManager::GetLightColor() { return TheColor().value_or(engine::Color()); }

void DirectionalLightManager::Awake() {
  light = engine::Ref<engine::Light>(GetComponent<engine::Light>());
  engine::Light* own = light.Get();
  if (!own) return;
  std::optional<engine::Color>& shared = TheColor();
  if (shared) {
    own->color = *shared;
  } else {
    shared = own->color;
  }
  own->shadowStrength = shadowStrength;
}

void DirectionalLightManager::OnValidate() {
  if (engine::Light* own = light.Get()) own->shadowStrength = shadowStrength;
}

}  // namespace farm
