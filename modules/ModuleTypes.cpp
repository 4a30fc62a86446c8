/*
 * Makes the module classes known to the engine and the framework in one unconditional pass.
 * Component types go into the engine's type registry, while module proxies and version information
 * go into the framework's reflection helper under an interface and a string name. The parents'
 * lock and the centre are also installed as callbacks, which lets framework code reach them
 * without including module headers. Those callbacks capture nothing and look up their target when
 * they run, so installing them neither shows the lock nor fetches the centre's instance.
 */
#include "modules/ModuleTypes.h"

#include "engine/core/TypeInfo.h"
#include "framework/core/IModuleVersionInformation.h"
#include "framework/core/IQZBaseModuleProxy.h"
#include "framework/root/QZBaseModuleCalls.h"
#include "framework/core/QZBaseReflectionHelper.h"
#include "modules/analytics/QZAnalytics.h"
#include "modules/analytics/QZAnalyticsExample.h"
#include "modules/analytics/QZAnalyticsLanguageTextSnippet.h"
#include "modules/analytics/QZAnalyticsLoadingCircle.h"
#include "modules/analytics/QZAnalyticsModuleVersionInformation.h"
#include "modules/analytics/QZAnalyticsSessionTracker.h"
#include "modules/gamesettings/QZGameSettings.h"
#include "modules/gamesettings/QZGameSettingsLanguageTextSnippet.h"
#include "modules/gamesettings/QZGameSettingsOverlay.h"
#include "modules/mycenter/QZMyCenter.h"
#include "modules/mycenter/QZMyCenterLanguageTextSnippet.h"
#include "modules/mycenter/QZMyCenterModuleVersion.h"
#include "modules/mycenter/core/SecondaryServiceObjectController.h"
#include "modules/mycenter/core/ServiceObjectController.h"
#include "modules/mycenter/example/ExampleServiceOverlay.h"
#include "modules/mycenter/example/QZMyCenterExample.h"
#include "modules/mycenter/about/AboutUsOverlay.h"
#include "modules/mycenter/newspage/NewsPageUI.h"
#include "modules/mycenter/ui/OpenCenterButton.h"
#include "modules/mycenter/ui/QZMyCenterUI.h"
#include "modules/mycenter/ui/QZMyCenterUIButton.h"
#include "modules/mycenter/webview/WebViewOverlay.h"
#include "modules/parentslock/QZParentsLockManager.h"
#include "modules/parentslock/QZParentsLockUIEnteredDigit.h"
#include "modules/parentslock/QZParentsLockUIManager.h"
#include "modules/permissions/QZPermissionCallBackIOS.h"
#include "modules/updater/QZUpdater.h"
#include "modules/updater/QZUpdaterModuleVersionInformation.h"
#include "modules/updater/QZUpdaterProxy.h"

namespace QZ {

// Has to run before anything looks up these types or names, or uses the two installed call points.
// A new module class needs its own line here: a component in the registry, a proxy or version
// class in the reflection helper.
void RegisterModuleTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<ParentsLock::QZParentsLockManager>();
  registry.Register<ParentsLock::UI::QZParentsLockUIManager>();
  registry.Register<ParentsLock::UI::QZParentsLockUIEnteredDigit>();
  registry.Register<Permission::QZPermissionCallBackIOS>();
  registry.Register<Updater::QZUpdater>();

  // The framework asks for the lock (deep links, rate-us) through its call point.
  Base::QZBaseModuleCalls::InstallParentsLock(
      [](Base::Callback<bool> callback, bool isSolidColor) {
        // The callback arrives by value, so the lambda owns it and can move it on instead of
        // copying it.
        ParentsLock::QZParentsLockManager::Show(std::move(callback), isSolidColor);
      },
      [] { return ParentsLock::QZParentsLockManager::IsKilled(); });

  using Base::QZBaseReflectionHelper;
  // The interface is the first template argument and the implementing class the second. The name
  // is a plain string, so renaming the class does not change it; the string and whatever looks it
  // up have to be kept in step by hand.
  QZBaseReflectionHelper::Register<Base::IQZBaseModuleProxy, Updater::QZUpdaterProxy>("QZUpdaterProxy");
  QZBaseReflectionHelper::Register<Base::IModuleVersionInformation, Updater::QZUpdaterModuleVersionInformation>(
      "QZUpdaterModuleVersionInformation");

  // The module class itself is registered as the proxy here, unlike the updater, which has a
  // separate proxy class beside its component.
  QZBaseReflectionHelper::Register<Base::IQZBaseModuleProxy, Analytics::QZAnalytics>("QZAnalytics");
  QZBaseReflectionHelper::Register<Base::IModuleVersionInformation, Analytics::QZAnalyticsModuleVersionInformation>(
      "QZAnalyticsModuleVersionInformation");
  registry.Register<Analytics::QZAnalyticsSessionTracker>();
  registry.Register<Analytics::QZAnalyticsLanguageTextSnippet>();
  registry.Register<Analytics::QZAnalyticsExample>();
  registry.Register<Analytics::QZAnalyticsLoadingCircle>();

  QZBaseReflectionHelper::Register<Base::IQZBaseModuleProxy, MyCenter::QZMyCenter>("QZMyCenter");
  // This name ends in ModuleVersion, without the Information suffix that the updater and analytics
  // entries carry.
  QZBaseReflectionHelper::Register<Base::IModuleVersionInformation, MyCenter::QZMyCenterModuleVersion>(
      "QZMyCenterModuleVersion");
  registry.Register<MyCenter::QZMyCenterLanguageTextSnippet>();
  registry.Register<MyCenter::Core::ServiceObjectController>();
  registry.Register<MyCenter::Core::SecondaryServiceObjectController>();
  registry.Register<MyCenter::Core::UI::QZMyCenterUI>();
  registry.Register<MyCenter::Core::UI::OpenCenterButton>();
  registry.Register<MyCenter::Core::NewsPage::NewsPageUI>();
  registry.Register<MyCenter::Core::NewsPage::NewsPageAnimationManager>();
  registry.Register<MyCenter::SubServices::About::UI::AboutUsOverlay>();
  registry.Register<MyCenter::SubServices::About::UI::AboutUsVersionInfoPopup>();
  registry.Register<MyCenter::Core::UI::QZMyCenterUIButton>();
  registry.Register<MyCenter::Core::WebView::WebViewOverlay>();
  // The example types are registered alongside the regular ones, with no build switch around them,
  // as is the analytics example above.
  registry.Register<MyCenter::Example::QZMyCenterExample>();
  registry.Register<MyCenter::Example::ExampleServiceOverlay>();
  registry.Register<MyCenter::Example::ExampleChangeSceneButton>();

  // Game settings registers a proxy but no version information in this function, so a search
  // through IModuleVersionInformation gets no entry for it from here.
  QZBaseReflectionHelper::Register<Base::IQZBaseModuleProxy, GameSettings::QZGameSettings>("QZGameSettings");
  registry.Register<GameSettings::QZGameSettingsButton>();
  registry.Register<GameSettings::QZGameSettingsToggleButton>();
  registry.Register<GameSettings::QZGameSettingsUIButton>();
  registry.Register<GameSettings::QZGameSettingsOverlay>();
  registry.Register<GameSettings::QZGameSettingsLanguageTextSnippet>();

  // The start screen reaches the centre through the framework's call point.
  Base::QZBaseModuleCalls::InstallMyCenter([] { MyCenter::QZMyCenter::Instance().ShowMyCenter(); },
                                           [] { MyCenter::QZMyCenter::Instance().HideMyCenter(); },
                                           [] { MyCenter::QZMyCenter::Instance().UnloadMyCenter(); });
}

}  // namespace QZ
