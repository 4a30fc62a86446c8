#include "engine/assets/EngineTypes.h"

#include "engine/core/Transform.h"
#include "engine/platform/WebView.h"

namespace engine {

void RegisterEngineTypes() {
  auto& registry = TypeRegistry::Instance();
  registry.Register<Transform>();
  registry.Register<WebView>();
}

}  // namespace engine
