#include "modules/ModuleTypes.h"

#include "engine/core/TypeInfo.h"
#include "framework/core/IModuleVersionInformation.h"
#include "framework/core/IQZBaseModuleProxy.h"
#include "framework/core/QZBaseReflectionHelper.h"
#include "modules/analytics/QZAnalytics.h"
#include "modules/analytics/QZAnalyticsExample.h"
#include "modules/analytics/QZAnalyticsLanguageTextSnippet.h"
#include "modules/analytics/QZAnalyticsModuleVersionInformation.h"
#include "modules/analytics/QZAnalyticsSessionTracker.h"
#include "modules/parentslock/QZParentsLockManager.h"
#include "modules/parentslock/QZParentsLockUIEnteredDigit.h"
#include "modules/parentslock/QZParentsLockUIManager.h"
#include "modules/permissions/QZPermissionCallBackIOS.h"
#include "modules/updater/QZUpdater.h"
#include "modules/updater/QZUpdaterModuleVersionInformation.h"
#include "modules/updater/QZUpdaterProxy.h"

namespace QZ {

void RegisterModuleTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<ParentsLock::QZParentsLockManager>();
  registry.Register<ParentsLock::UI::QZParentsLockUIManager>();
  registry.Register<ParentsLock::UI::QZParentsLockUIEnteredDigit>();
  registry.Register<Permission::QZPermissionCallBackIOS>();
  registry.Register<Updater::QZUpdater>();

  using Base::QZBaseReflectionHelper;
  QZBaseReflectionHelper::Register<Base::IQZBaseModuleProxy, Updater::QZUpdaterProxy>("QZUpdaterProxy");
  QZBaseReflectionHelper::Register<Base::IModuleVersionInformation, Updater::QZUpdaterModuleVersionInformation>(
      "QZUpdaterModuleVersionInformation");

  QZBaseReflectionHelper::Register<Base::IQZBaseModuleProxy, Analytics::QZAnalytics>("QZAnalytics");
  QZBaseReflectionHelper::Register<Base::IModuleVersionInformation, Analytics::QZAnalyticsModuleVersionInformation>(
      "QZAnalyticsModuleVersionInformation");
  registry.Register<Analytics::QZAnalyticsSessionTracker>();
  registry.Register<Analytics::QZAnalyticsLanguageTextSnippet>();
  registry.Register<Analytics::QZAnalyticsExample>();
}

}  // namespace QZ
