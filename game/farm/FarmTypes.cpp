#include "game/farm/FarmTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/farm/characters/Animal.h"
#include "game/farm/characters/AnimalController.h"
#include "game/farm/characters/AnimalHeadAttachPoint.h"
#include "game/farm/characters/AnimalSoundPlayer.h"
#include "game/farm/characters/AnimalVisual.h"
#include "game/farm/customers/CustomerArea.h"
#include "game/farm/paths/AStar.h"
#include "game/farm/paths/AStarPlane.h"
#include "game/farm/paths/AStarStaticCollisionManager.h"
#include "game/farm/paths/AddChickenAStarPlaneOnTheFly.h"
#include "game/farm/paths/GridManager.h"
#include "game/farm/paths/PathManager.h"
#include "game/farm/paths/Pathfinding.h"
#include "game/farm/yard/FarmScreen.h"
#include "game/farm/yard/FarmScreenQuazo.h"
#include "game/farm/yard/FarmStall.h"
#include "game/farm/yard/FarmStallItem.h"

namespace farm {

void RegisterFarmTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<Animal>();
  registry.Register<AnimalVisual>();
  registry.Register<AnimalSoundPlayer>();
  registry.Register<AnimalHeadAttachPoint>();
  registry.Register<AnimalController>();
  registry.Register<Korvo::AStar>();
  registry.Register<Korvo::GridManager>();
  registry.Register<AStarPlane>();
  registry.Register<AStarStaticCollisionManager>();
  registry.Register<Pathfinding>();
  registry.Register<AddChickenAStarPlaneOnTheFly>();
  registry.Register<PathManager>();
  registry.Register<CustomerArea>();
  registry.Register<FarmScreen>();
  registry.Register<FarmScreenQuazo>();
  registry.Register<FarmStall>();
  registry.Register<FarmStallItem>();
}

}  // namespace farm
