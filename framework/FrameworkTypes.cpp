/*
 * Enters the framework's tween, popup, safe-area, language, example and test-mode types in the
 * engine's type registry, with one call for each type. The list is kept by hand: a new type needs
 * its own line here, plus the include that defines it, since the type itself is the template
 * argument.
 */
#include "framework/FrameworkTypes.h"

#include "engine/core/TypeInfo.h"
#include "framework/root/QZWeChatExample.h"
#include "framework/diagnostics/QZBaseTestMode.h"
#include "framework/diagnostics/QZBaseTestModeControls.h"
#include "framework/language/QZBaseLanguageTextSnippet.h"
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
  // This type and the next have no header of their own name above; their declarations come in
  // through the included headers.
  registry.Register<Base::Language::QZBaseLanguageTextSnippetParentsLock>();
  registry.Register<Base::Language::PersianArabicFix>();
  registry.Register<Base::QZWeChatExample>();
  registry.Register<Base::TestMode::QZBaseTestMode>();
  registry.Register<Base::TestMode::Services::QZBaseTestModeControls>();
}

}  // namespace QZ
