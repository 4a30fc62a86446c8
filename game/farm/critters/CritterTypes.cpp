/*
 * Puts the bee and honeycomb component classes into the engine's shared type registry. A further
 * critter component needs its header included and its own Register line here.
 */
#include "game/farm/critters/CritterTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/farm/critters/BeeAnimator.h"
#include "game/farm/critters/BeeCombController.h"
#include "game/farm/critters/BeeController.h"
#include "game/farm/critters/BeeExportStorage.h"
#include "game/farm/critters/BeeManager.h"
#include "game/farm/critters/BeeMoveStorage.h"
#include "game/farm/critters/BeePath.h"
#include "game/farm/critters/RandomBeeController.h"
#include "game/farm/critters/RandomBeeManager.h"

namespace farm {

void RegisterCritterTypes() {
  // Bound by reference, so the registrations land in the shared instance and not in a local copy.
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<BeeAnimator>();
  registry.Register<BeePath>();
  registry.Register<BeeController>();
  registry.Register<BeeManager>();
  registry.Register<BeeCombController>();
  registry.Register<BeeMoveStorage>();
  registry.Register<BeeExportStorage>();
  registry.Register<RandomBeeManager>();
  registry.Register<RandomBeeController>();
}

}  // namespace farm
