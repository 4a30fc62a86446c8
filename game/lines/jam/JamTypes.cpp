/*
 * Enters the component types of the jam line in the engine's single type registry, one call for
 * each type. The includes above the function are needed because each Register call is a template
 * instantiated with the full class.
 */
#include "game/lines/jam/JamTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/lines/jam/CleaningJamMinigame.h"
#include "game/lines/jam/FruitMachineController.h"
#include "game/lines/jam/FruitMachineFeedback.h"
#include "game/lines/jam/JamCappingFeedback.h"
#include "game/lines/jam/JamCookerMachineController.h"
#include "game/lines/jam/JamCookerMachineFeedback.h"
#include "game/lines/jam/JamJarToFill.h"
#include "game/lines/jam/JamLiquid.h"
#include "game/lines/jam/JamSpoon.h"
#include "game/lines/jam/JamVisualizer.h"
#include "game/lines/jam/SqueezerMachineFeedback.h"
#include "game/lines/jam/SugarMinigame.h"

namespace farm {

// A new jam component that authored data should name needs its own line here as well as its
// header; declaring it with ENGINE_TYPE does not add it to this list.
void RegisterJamTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<JamVisualizer>();
  registry.Register<FruitMachineController>();
  registry.Register<FruitMachineFeedback>();
  registry.Register<SqueezerMachineFeedback>();
  registry.Register<JamCookerMachineController>();
  registry.Register<JamCookerMachineFeedback>();
  registry.Register<JamLiquid>();
  registry.Register<JamJarToFill>();
  registry.Register<JamSpoon>();
  registry.Register<JamCappingFeedback>();
  registry.Register<CleaningJamMinigame>();
  registry.Register<SugarMinigame>();
}

}  // namespace farm
