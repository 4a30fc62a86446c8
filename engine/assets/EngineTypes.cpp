#include "engine/assets/EngineTypes.h"

#include "engine/core/Transform.h"
#include "engine/tween/PathAnimation.h"
#include "engine/tween/TweenAnimation.h"

namespace engine {

void RegisterEngineTypes() {
  auto& registry = TypeRegistry::Instance();
  registry.Register<Transform>();
  registry.Register<PathAnimation>();
  registry.Register<TweenAnimation>();
}

}  // namespace engine
