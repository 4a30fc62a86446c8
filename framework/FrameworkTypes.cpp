#include "framework/FrameworkTypes.h"

#include "engine/core/TypeInfo.h"
#include "framework/root/QZWeChatExample.h"
#include "framework/diagnostics/QZBaseTestMode.h"
#include "framework/diagnostics/QZDiagnostics.h"
#include "framework/diagnostics/QZBaseTestModeButton.h"
#include "framework/diagnostics/QZBaseTestModeControls.h"
#include "framework/diagnostics/QZBaseTestModeTierSelector.h"
#include "framework/language/QZBaseLanguageTextSnippet.h"
#include "framework/starter/QZStarter.h"
#include "framework/starter/QZStarterBuildPlatformSpecification.h"
#include "framework/starter/QZStarterFader.h"
#include "framework/starter/QZStarterLogo.h"
#include "framework/starter/QZStarterPlayer.h"
#include "framework/starter/QZStarterVideo.h"
#include "framework/root/deeplinks/QZDeepLinkerListener.h"
#include "framework/ui/popups/QZGenericMessagePopUp.h"
#include "framework/ui/popups/QZGenericMessagePopUpUI.h"
#include "framework/ui/popups/QZGenericPopupUI.h"
#include "framework/ui/safearea/QZSafeAreaScaler.h"
#include "framework/ui/safearea/QZSetCanvasBoundsIPhoneX.h"
#include "framework/ui/tween/QZTweenRectTransformTesting.h"
#include "framework/ui/tween/QZTweenTransformTesting.h"

namespace QZ {

void RegisterFrameworkTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<Base::Tween::QZTweenTransformTesting>();
  registry.Register<Base::Tween::QZTweenRectTransformTesting>();
  registry.Register<Base::UI::QZGenericPopupUI>();
  registry.Register<Base::UI::QZGenericMessagePopUp>();
  registry.Register<Base::UI::QZGenericMessagePopUpUI>();
  registry.Register<Base::UI::QZSafeAreaScaler>();
  registry.Register<Base::UI::QZSetCanvasBoundsIPhoneX>();
  registry.Register<Base::Language::QZBaseLanguageTextSnippetParentsLock>();
  registry.Register<Base::Language::PersianArabicFix>();
  registry.Register<Base::QZWeChatExample>();
  registry.Register<Base::TestMode::QZBaseTestMode>();
  registry.Register<Base::TestMode::Services::QZBaseTestModeControls>();
  registry.Register<Base::TestMode::Services::QZBaseTestModeButton>();
  registry.Register<Base::TestMode::Services::QZBaseTestModeTierSelector>();
  registry.Register<Starter::QZStarter>();
  registry.Register<Starter::QZStarterPlayer>();
  registry.Register<Starter::QZStarterVideo>();
  registry.Register<Starter::QZStarterLogo>();
  registry.Register<Starter::QZStarterFader>();
  registry.Register<Starter::QZStarterBuildPlatformSpecification>();
  registry.Register<Base::DeepLinks::QZDeepLinkerListener>();
  registry.Register<Base::Diagnostics::QZDiagnostics>();
  Base::Diagnostics::QZDiagnostics::RegisterStartupHook();
}

}  // namespace QZ
