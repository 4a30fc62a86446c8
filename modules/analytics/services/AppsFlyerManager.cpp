/*
 * Gathers the app id, token and host that the erasure request needs and hands them to the opt-out
 * base class, along with a factory for the handler. Event and revenue calls do nothing.
 */
#include "modules/analytics/services/AppsFlyerManager.h"

#include "framework/root/QZBase.h"
#include "framework/core/deploy/RuntimeSettingsLoader.h"
#include "modules/analytics/QZAnalyticsStoredKeys.h"
#include "modules/analytics/services/AppsFlyerAndroidPlatform.h"
#include "modules/analytics/services/AppsFlyerIOSPlatform.h"

namespace QZ::Analytics {

// The same stored key is among those DeleteAllAnalyticsPrefs removes.
AppsFlyerManager::AppsFlyerManager()
    : OptOutableServiceManager(CLASS_NAME, "AppsFlyer", QZAnalyticsStoredKeys::AppsFlyerOptOutKey) {}

void AppsFlyerManager::Initialize() {
  ReadOptedOutFlag();
  Deploy::RuntimeSettingsLoader settings;
  std::string apiToken;
  std::string host;
  settings.GetValue(DevKeySetting, appsFlyerDevKey);
  settings.GetValue(APITokenSetting, apiToken);
  settings.GetValue(HostSetting, host);
  const std::string appID = Base::QZBase::Instance()->RuntimeCoreData().analyticsInformationData.appsFlyerAppId;
  // The condition holds only if all three texts are non-empty; the handler's own HasIdentifiers
  // looks at just the app id and token. The factory captures locals by reference, so it must run
  // before Initialize returns.
  SetupOptOutHandler(!appID.empty() && !apiToken.empty() && !host.empty(), host,
                     [&] { return std::make_shared<AppsFlyerOptOutHandler>(appID, apiToken, host); });
}

// The SDK is not part of this game: events and revenue have nowhere to go.
void AppsFlyerManager::LogEvent(const std::string&, const QZAnalyticsTextParameters&) {}
void AppsFlyerManager::LogRevenue(const std::string&, const std::string&, double, const QZAnalyticsTextParameters&) {}

void AppsFlyerManager::HandleOnTestModeToggled(bool isEnabled) {
  Log(std::string("Toggling logging to: ") + (isEnabled ? "True" : "False"));
  if (appsFlyerPlatform) appsFlyerPlatform->SetDebugLogEnabled(isEnabled);
}

}  // namespace QZ::Analytics
