#include "framework/FrameworkTypes.h"

#include "engine/core/TypeInfo.h"
#include "framework/ui/tween/QZTweenRectTransformTesting.h"
#include "framework/ui/tween/QZTweenTransformTesting.h"

namespace QZ {

void RegisterFrameworkTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<Base::Tween::QZTweenTransformTesting>();
  registry.Register<Base::Tween::QZTweenRectTransformTesting>();
}

}  // namespace QZ
