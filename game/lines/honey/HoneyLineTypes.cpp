/*
 * Enters the honey line's component types into the one shared type registry. It creates no
 * components itself; it only makes the types known, so it has to run before anything looks them up
 * there. Each type is passed as a template argument, which is why every component header is
 * included above.
 */
#include "game/lines/honey/HoneyLineTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/lines/honey/HoneyAnimationCall.h"
#include "game/lines/honey/HoneyCookerShake.h"
#include "game/lines/honey/HoneyFlower.h"
#include "game/lines/honey/HoneyFlowerInput.h"
#include "game/lines/honey/HoneyFlowerMachineFeedback.h"
#include "game/lines/honey/HoneyGlass.h"
#include "game/lines/honey/HoneyJamComb.h"
#include "game/lines/honey/HoneyJamTransferManager.h"
#include "game/lines/honey/HoneyMachineEvents.h"
#include "game/lines/honey/HoneyMachinePopUp.h"
#include "game/lines/honey/HoneyRotateFeedBack.h"
#include "game/lines/honey/HoneyShake.h"
#include "game/lines/honey/HoneyShakePunch.h"
#include "game/lines/honey/HoneySoundPlayer.h"
#include "game/lines/honey/HoneyStorageEvents.h"
#include "game/lines/honey/HoneyStorageShake.h"
#include "game/lines/honey/HoneyTapEvents.h"
#include "game/lines/honey/HoneyTransfer.h"
#include "game/lines/honey/HoneyTransferTriggerBar.h"
#include "game/lines/honey/HoneyVisualizer.h"

namespace farm {

// A new honey component needs both its include and a line in this list. The function keeps no
// record of having run, so a second call would go through the whole list again.
void RegisterHoneyLineTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<HoneyVisualizer>();
  registry.Register<HoneyFlowerInput>();
  registry.Register<HoneyFlower>();
  registry.Register<HoneyFlowerMachineFeedback>();
  registry.Register<HoneyGlass>();
  registry.Register<HoneyJamComb>();
  registry.Register<HoneyMachinePopUp>();
  registry.Register<HoneyRotateFeedBack>();
  registry.Register<HoneyAnimationCall>();
  registry.Register<HoneySoundPlayer>();
  registry.Register<HoneyJamTransferManager>();
  registry.Register<HoneyTransfer>();
  registry.Register<HoneyTransferTriggerBar>();
  // The general shake stands ahead of HoneyCookerShake, which derives from it. Both are entered,
  // since a scene can use either one by itself.
  registry.Register<HoneyShake>();
  registry.Register<HoneyShakePunch>();
  registry.Register<HoneyCookerShake>();
  registry.Register<HoneyStorageShake>();
  registry.Register<HoneyStorageEvents>();
  registry.Register<HoneyMachineEvents>();
  registry.Register<HoneyTapEvents>();
}

}  // namespace farm
