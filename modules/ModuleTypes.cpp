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

namespace QZ {

void RegisterModuleTypes() {
  using Base::QZBaseReflectionHelper;
  auto& registry = engine::TypeRegistry::Instance();
  QZBaseReflectionHelper::Register<Base::IQZBaseModuleProxy, Analytics::QZAnalytics>("QZAnalytics");
  QZBaseReflectionHelper::Register<Base::IModuleVersionInformation, Analytics::QZAnalyticsModuleVersionInformation>(
      "QZAnalyticsModuleVersionInformation");
  registry.Register<Analytics::QZAnalyticsSessionTracker>();
  registry.Register<Analytics::QZAnalyticsLanguageTextSnippet>();
  registry.Register<Analytics::QZAnalyticsExample>();
}

}  // namespace QZ
