/*
 * Enters the foundation layer's component types in the engine's shared type registry, in one
 * straight pass without conditions. The types come from the animation, economy, machines, minigame
 * and shell folders, and nearly every Register line has a matching include above. Only the types
 * are named here; the fields that authored data can set are listed in each type's own Reflect, as
 * Animal does with animalType, animator and ReactOnTap. Yard types such as FarmStall belong to
 * another layer and are not in this list.
 */
#include "game/foundation/FoundationTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/foundation/animation/Animal.h"
#include "game/foundation/animation/AnimationEventBubbler.h"
#include "game/foundation/animation/AnimatorPopUpObject.h"
#include "game/foundation/animation/CutscenePopUpObject.h"
#include "game/foundation/animation/FoldingPopUpObject.h"
#include "game/foundation/animation/FrameAnimationHelper.h"
#include "game/foundation/animation/GlassPopUpRotation.h"
#include "game/foundation/animation/PopableObject.h"
#include "game/foundation/animation/PoppingUpAnimator.h"
#include "game/foundation/animation/PoppingUpRotation.h"
#include "game/foundation/animation/PoppingUpScaling.h"
#include "game/foundation/animation/SvgAnimator.h"
#include "game/foundation/animation/SvgFrameAnimatorController.h"
#include "game/foundation/economy/CollectorCounter.h"
#include "game/foundation/economy/CollectorSpeechBubble.h"
#include "game/foundation/economy/Currency.h"
#include "game/foundation/economy/CurrencyCounter.h"
#include "game/foundation/economy/DigitalDisplay.h"
#include "game/foundation/economy/FarmScreenMessenger.h"
#include "game/foundation/economy/GoodVisualizer.h"
#include "game/foundation/economy/GoodsCollector.h"
#include "game/foundation/economy/MapScreenMessenger.h"
#include "game/foundation/economy/PlainGoodVisualizer.h"
#include "game/foundation/machines/DragInput.h"
#include "game/foundation/machines/DragOnPlane.h"
#include "game/foundation/machines/DynamicMachineGoodsStorage.h"
#include "game/foundation/machines/GoodsMachine.h"
#include "game/foundation/machines/InputConnector.h"
#include "game/foundation/machines/MachineGoodsStorage.h"
#include "game/foundation/machines/MachinePoppingUp.h"
#include "game/foundation/machines/MachineProgressCall.h"
#include "game/foundation/machines/PlaneController.h"
#include "game/foundation/machines/RotationInput.h"
#include "game/foundation/machines/TapEventInput.h"
#include "game/foundation/machines/TapInput.h"
#include "game/foundation/machines/TapWaitAndTapInput.h"
#include "game/foundation/machines/TriggerChecker.h"
#include "game/foundation/machines/TriggerInput.h"
#include "game/foundation/minigame/Minigame.h"
#include "game/foundation/minigame/MinigameEndSequence.h"
#include "game/foundation/minigame/MinigameMessenger.h"
#include "game/foundation/shell/AdControllerScript.h"
#include "game/foundation/shell/BookInfo.h"
#include "game/foundation/shell/CameraCapture.h"
#include "game/foundation/shell/DelayCall.h"
#include "game/foundation/shell/DontDestroy.h"
#include "game/foundation/shell/FarmLoader.h"
#include "game/foundation/shell/FarmLoaderAnimation.h"
#include "game/foundation/shell/FarmLoaderBackground.h"
#include "game/foundation/shell/FollowUs.h"
#include "game/foundation/shell/Helper.h"
#include "game/foundation/shell/HomeButton.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/foundation/shell/MusicPlayer.h"
#include "game/foundation/shell/OpenUrl.h"
#include "game/foundation/shell/Page.h"
#include "game/foundation/shell/QuitApplication.h"

namespace farm {

// A new foundation component that authored data should name needs two additions: its include above
// and a Register line here. Register takes the type as a template argument, so a misspelt or
// undeclared type fails to compile, while a forgotten line gives no compile error.
void RegisterFoundationTypes() {
  // Bound by reference, so that the entries land in the shared registry and not in a local copy.
  auto& registry = engine::TypeRegistry::Instance();
  // The three frame and SVG animators come from the animation folder too, though the rest of that
  // folder is registered further down.
  registry.Register<SvgAnimator>();
  registry.Register<FrameAnimationHelper>();
  registry.Register<SvgFrameAnimatorController>();
  registry.Register<DigitalDisplay>();
  // Helper also serves as the timer of other components: FarmStall and Animal call its static
  // Invoke for delayed steps.
  registry.Register<Helper>();
  registry.Register<HomeButton>();
  registry.Register<DelayCall>();
  registry.Register<DontDestroy>();
  registry.Register<QuitApplication>();
  // FarmStallItem looks for this type among its children when it shows a hint.
  registry.Register<GoodVisualizer>();
  registry.Register<MusicPlayer>();
  registry.Register<MinigameSoundPlayer>();
  // Source of the two signals a stall subscribes to; FarmStall checks Instance for null, so a
  // scene without this component is allowed for.
  registry.Register<FarmScreenMessenger>();
  registry.Register<MapScreenMessenger>();
  // Animal is the concrete character. AnimalGestures is not listed; its three methods are pure
  // virtual, so no object can be made of it directly.
  registry.Register<Animal>();
  registry.Register<AnimationEventBubbler>();
  registry.Register<AnimatorPopUpObject>();
  registry.Register<CutscenePopUpObject>();
  registry.Register<FoldingPopUpObject>();
  registry.Register<GlassPopUpRotation>();
  registry.Register<PopableObject>();
  registry.Register<PoppingUpAnimator>();
  registry.Register<PoppingUpRotation>();
  registry.Register<PoppingUpScaling>();
  registry.Register<CollectorCounter>();
  registry.Register<CollectorSpeechBubble>();
  registry.Register<GoodsCollector>();
  registry.Register<PlainGoodVisualizer>();
  // From here to TriggerInput the lines follow the machines includes one for one, in the same
  // order, which makes a missing entry easy to spot.
  registry.Register<DragInput>();
  registry.Register<DragOnPlane>();
  registry.Register<DynamicMachineGoodsStorage>();
  registry.Register<GoodsMachine>();
  registry.Register<InputConnector>();
  registry.Register<MachineGoodsStorage>();
  registry.Register<MachinePoppingUp>();
  registry.Register<MachineProgressCall>();
  registry.Register<PlaneController>();
  registry.Register<RotationInput>();
  registry.Register<TapEventInput>();
  registry.Register<TapInput>();
  registry.Register<TapWaitAndTapInput>();
  registry.Register<TriggerChecker>();
  registry.Register<TriggerInput>();
  registry.Register<Minigame>();
  // MinigameBread and MinigameSalad have no include of their own; their declarations arrive
  // through one of the headers above.
  registry.Register<MinigameBread>();
  registry.Register<MinigameSalad>();
  registry.Register<MinigameEndSequence>();
  registry.Register<MinigameMessenger>();
  registry.Register<Currency>();
  registry.Register<CurrencyCounter>();
  // FarmLoader holds the start signal and the waving counter that Animal uses when a load begins.
  registry.Register<FarmLoader>();
  registry.Register<Page>();
  registry.Register<FarmLoaderBackground>();
  registry.Register<FarmLoaderAnimation>();
  registry.Register<CameraCapture>();
  // Stalls reach this one through OnAdsObject and skip the ad calls when that returns null.
  registry.Register<AdControllerScript>();
  registry.Register<FollowUs>();
  registry.Register<BookInfo>();
  registry.Register<OpenUrl>();
}

}  // namespace farm
