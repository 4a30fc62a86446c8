#include "engine/assets/EngineTypes.h"

#include "engine/core/Transform.h"

namespace engine {

void RegisterEngineTypes() {
  auto& registry = TypeRegistry::Instance();
  registry.Register<Transform>();
}

}  // namespace engine
