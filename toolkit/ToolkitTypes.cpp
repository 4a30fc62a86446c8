#include "toolkit/ToolkitTypes.h"

#include "engine/core/TypeInfo.h"
#include "toolkit/input/QZKeyboardTouchSimulator.h"
#include "toolkit/input/QZRaycastCamera.h"
#include "toolkit/input/QZRaycastReceiver.h"
#include "toolkit/input/QZRaycastReceiverLogger.h"

namespace QZCommon {

void RegisterToolkitTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<QZRaycastCamera>();
  registry.Register<QZRaycastReceiver>();
  registry.Register<QZRaycastReceiverLogger>();
  registry.Register<QZKeyboardTouchSimulator>();
}

}  // namespace QZCommon
