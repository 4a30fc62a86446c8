#include "game/foundation/FoundationTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/foundation/economy/GoodVisualizer.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/foundation/shell/MusicPlayer.h"

namespace farm {

void RegisterFoundationTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<GoodVisualizer>();
  registry.Register<MusicPlayer>();
  registry.Register<MinigameSoundPlayer>();
}

}  // namespace farm
