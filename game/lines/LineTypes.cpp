/*
 * Makes the product lines known in one pass: first the good records, each with its class name and
 * the name of its visualizer, then their save formats, then the component classes in the engine's
 * type registry. Jam and honey components come in through functions of their own, called between
 * the other entries. A new line has to be added to each of these groups that its types belong to.
 */
#include "game/lines/LineTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/foundation/economy/GoodRecordRegistry.h"
#include "game/lines/LineRecordFormats.h"
#include "game/lines/bakery/BreadData.h"
#include "game/lines/dairy/AlienMinigame.h"
#include "game/lines/dairy/BrushMinigame.h"
#include "game/lines/dairy/CowMinigame.h"
#include "game/lines/dairy/HayMinigame.h"
#include "game/lines/dairy/MilkData.h"
#include "game/lines/dairy/MilkSceneGridSelector.h"
#include "game/lines/dairy/MilkBottle.h"
#include "game/lines/dairy/MilkCookingMachineController.h"
#include "game/lines/dairy/MilkCookingMachineFeedback.h"
#include "game/lines/dairy/MilkFlavoringMachineController.h"
#include "game/lines/dairy/MilkFlavoringMachineFeedback.h"
#include "game/lines/dairy/MilkMilkingMachineController.h"
#include "game/lines/dairy/MilkMilkingMachineFeedback.h"
#include "game/lines/dairy/MilkVisualizer.h"
#include "game/lines/eggs/EggData.h"
#include "game/lines/honey/HoneyData.h"
#include "game/lines/honey/HoneyLineTypes.h"
#include "game/lines/jam/JamData.h"
#include "game/lines/meshcut/ClickCutter.h"
#include "game/lines/meshcut/MeshCutterExternal.h"
#include "game/lines/meshcut/MeshCutterInternal.h"
#include "game/lines/meshcut/MeshCutterUtility.h"
#include "game/lines/meshcut/SliceInput.h"
#include "game/lines/meshcut/SliceInputLogger.h"
#include "game/lines/meshcut/SliceVisualizer.h"
#include "game/lines/meshcut/VegetableMesh.h"
#include "game/lines/jam/JamTypes.h"
#include "game/lines/salad/SaladData.h"

namespace farm {

void RegisterLineTypes() {
  // The first string has to equal the name used for the same type in RegisterLineRecordFormats,
  // because the functions there cast to that type unchecked. "MilkData", for example, stands for
  // MilkData here and selects the milkType member there.
  GoodRecordRegistry::Register<BreadData>("BreadData", "BreadVisualizer");
  GoodRecordRegistry::Register<JamData>("JamData", "JamVisualizer");
  GoodRecordRegistry::Register<HoneyData>("HoneyData", "HoneyVisualizer");
  GoodRecordRegistry::Register<SaladData>("SaladData", "SaladVisualizer");
  GoodRecordRegistry::Register<EggData>("EggData", "EggVisualizer");
  GoodRecordRegistry::Register<MilkData>("MilkData", "MilkVisualizer");
  // Called along with the record entries, so that one run provides both a record type and the way
  // its members are stored.
  RegisterLineRecordFormats();

  // From here on the type is the template argument, so a misspelt class fails to compile, unlike
  // the strings above.
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<MeshRebuilderBase>();
  registry.Register<MeshCutterExternal>();
  registry.Register<MeshCutterInternal>();
  registry.Register<MeshCutterUtility>();
  registry.Register<SliceVisualizer>();
  registry.Register<SliceInput>();
  registry.Register<SliceInputLogger>();
  registry.Register<ClickCutter>();
  registry.Register<VegetableMesh>();
  // Jam keeps its own list, so a new jam component is added there; honey does the same below.
  RegisterJamTypes();
  registry.Register<CowMinigame>();
  registry.Register<HayMinigame>();
  registry.Register<BrushMinigame>();
  registry.Register<AlienMinigame>();
  registry.Register<MilkSceneGridSelector>();
  RegisterHoneyLineTypes();
  // The MilkData entry above names this class as a string, which the compiler does not check, so a
  // rename has to cover both.
  registry.Register<MilkVisualizer>();
  registry.Register<MilkBottle>();
  registry.Register<MilkMilkingMachineController>();
  registry.Register<MilkMilkingMachineFeedback>();
  registry.Register<MilkCookingMachineController>();
  registry.Register<MilkCookingMachineFeedback>();
  registry.Register<MilkFlavoringMachineController>();
  registry.Register<MilkFlavoringMachineFeedback>();
}

}  // namespace farm
