#include "game/lines/LineTypes.h"

#include "game/foundation/economy/GoodRecordRegistry.h"
#include "game/lines/LineRecordFormats.h"
#include "game/lines/bakery/BreadData.h"
#include "game/lines/dairy/MilkData.h"
#include "game/lines/eggs/EggData.h"
#include "game/lines/honey/HoneyData.h"
#include "game/lines/honey/HoneyLineTypes.h"
#include "game/lines/jam/JamData.h"
#include "game/lines/salad/SaladData.h"

namespace farm {

void RegisterLineTypes() {
  GoodRecordRegistry::Register<BreadData>("BreadData", "BreadVisualizer");
  GoodRecordRegistry::Register<JamData>("JamData", "JamVisualizer");
  GoodRecordRegistry::Register<HoneyData>("HoneyData", "HoneyVisualizer");
  GoodRecordRegistry::Register<SaladData>("SaladData", "SaladVisualizer");
  GoodRecordRegistry::Register<EggData>("EggData", "EggVisualizer");
  GoodRecordRegistry::Register<MilkData>("MilkData", "MilkVisualizer");
  RegisterLineRecordFormats();
  RegisterHoneyLineTypes();
}

}  // namespace farm
