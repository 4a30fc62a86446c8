#include "game/foundation/FoundationTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/foundation/animation/FrameAnimationHelper.h"
#include "game/foundation/animation/SvgAnimator.h"
#include "game/foundation/animation/SvgFrameAnimatorController.h"
#include "game/foundation/economy/Currency.h"
#include "game/foundation/economy/CurrencyCounter.h"
#include "game/foundation/economy/DigitalDisplay.h"
#include "game/foundation/economy/FarmScreenMessenger.h"
#include "game/foundation/economy/GoodVisualizer.h"
#include "game/foundation/economy/MapScreenMessenger.h"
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
#include "game/foundation/shell/CrossPromotionMessager.h"
#include "game/foundation/shell/IntroScreenManager.h"
#include "game/foundation/shell/QZFrameworkHandler.h"
#include "game/foundation/shell/OpenUrl.h"
#include "game/foundation/shell/Page.h"
#include "game/foundation/shell/QuitApplication.h"

namespace farm {

void RegisterFoundationTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<SvgAnimator>();
  registry.Register<FrameAnimationHelper>();
  registry.Register<SvgFrameAnimatorController>();
  registry.Register<DigitalDisplay>();
  registry.Register<Helper>();
  registry.Register<HomeButton>();
  registry.Register<DelayCall>();
  registry.Register<DontDestroy>();
  registry.Register<QuitApplication>();
  registry.Register<GoodVisualizer>();
  registry.Register<MusicPlayer>();
  registry.Register<MinigameSoundPlayer>();
  registry.Register<FarmScreenMessenger>();
  registry.Register<MapScreenMessenger>();
  registry.Register<Currency>();
  registry.Register<CurrencyCounter>();
  registry.Register<FarmLoader>();
  registry.Register<Page>();
  registry.Register<FarmLoaderBackground>();
  registry.Register<FarmLoaderAnimation>();
  registry.Register<CameraCapture>();
  registry.Register<AdControllerScript>();
  registry.Register<FollowUs>();
  registry.Register<BookInfo>();
  registry.Register<OpenUrl>();
  registry.Register<CrossPromotionMessager>();
  registry.Register<QZFrameworkHandler>();
  registry.Register<IntroScreenManager>();
}

}  // namespace farm
