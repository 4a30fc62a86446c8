#include "game/farm/FarmTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/farm/characters/Animal.h"
#include "game/farm/characters/AnimalController.h"
#include "game/farm/characters/AnimalHeadAttachPoint.h"
#include "game/farm/characters/AnimalSoundPlayer.h"
#include "game/farm/characters/AnimalVisual.h"
#include "game/farm/critters/CritterTypes.h"

namespace farm {

void RegisterFarmTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<Animal>();
  registry.Register<AnimalVisual>();
  registry.Register<AnimalSoundPlayer>();
  registry.Register<AnimalHeadAttachPoint>();
  registry.Register<AnimalController>();
  RegisterCritterTypes();
}

}  // namespace farm
