/*
 * Enters the hint, effect and scene helper types in the same shared registry that
 * RegisterFoundationTypes fills. It is one flat pass, with a Register line for each game header
 * included above. Registering creates no component; it makes the types known to the registry.
 */
#include "game/foundation/FoundationVisualTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/foundation/effects/AnimatedFlow.h"
#include "game/foundation/effects/DirectionalLightManager.h"
#include "game/foundation/effects/EffectController.h"
#include "game/foundation/effects/EffectData.h"
#include "game/foundation/effects/HardEdgeShaderManager.h"
#include "game/foundation/effects/WaterGlitter.h"
#include "game/foundation/hints/AnimationHintDisabler.h"
#include "game/foundation/hints/HintAnimation.h"
#include "game/foundation/hints/HintBounceObject.h"
#include "game/foundation/hints/HintJumpingAnimal.h"
#include "game/foundation/hints/HintMachine.h"
#include "game/foundation/hints/HintManager.h"
#include "game/foundation/hints/HintShakeRotationObject.h"
#include "game/foundation/hints/HintShakeScaleObject.h"
#include "game/foundation/hints/HintTweenObject.h"
#include "game/foundation/hints/StorageHintManager.h"
#include "game/foundation/scene/AddDragOnCollidersOnRunTimeTest.h"
#include "game/foundation/scene/AnimationActions.h"
#include "game/foundation/scene/DisableColliderOnDrag.h"
#include "game/foundation/scene/EnablerDisabler.h"
#include "game/foundation/scene/ObjectAligner.h"
#include "game/foundation/scene/ReturnToOriginalPointAfterDrag.h"

namespace farm {

// A type added to the hints, effects or scene folder needs both its include and a line in the
// matching group below.
void RegisterFoundationVisualTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  // Hint types. The farm stall's own reminders do not use them: FarmStall shakes its sign and
  // FarmStallItem hops its view with tweens directly.
  registry.Register<HintManager>();
  registry.Register<HintMachine>();
  registry.Register<HintAnimation>();
  registry.Register<AnimationHintDisabler>();
  registry.Register<HintBounceObject>();
  registry.Register<HintJumpingAnimal>();
  registry.Register<HintShakeRotationObject>();
  registry.Register<HintShakeScaleObject>();
  registry.Register<HintTweenObject>();
  registry.Register<StorageHintManager>();
  // Effect types, all from the effects folder.
  registry.Register<EffectData>();
  registry.Register<EffectController>();
  registry.Register<AnimatedFlow>();
  registry.Register<HardEdgeShaderManager>();
  registry.Register<WaterGlitter>();
  registry.Register<DirectionalLightManager>();
  // Scene helpers. FarmStallItem relies on none of the drag helpers here, since its OnDragStop
  // handles the collider and the way back itself.
  registry.Register<ObjectAligner>();
  registry.Register<ReturnToOriginalPointAfterDrag>();
  registry.Register<DisableColliderOnDrag>();
  registry.Register<EnablerDisabler>();
  registry.Register<AnimationActions>();
  registry.Register<AddDragOnCollidersOnRunTimeTest>();
}

}  // namespace farm
