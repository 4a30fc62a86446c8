/*
 * Feeds the Mixpanel opt-out from two deploy settings and the analytics record, then leaves the
 * request and the opted-out flag to the base classes. Initialize must run before
 * SetupOptOutHandler is called with another OAuth token, because it fills the host and project
 * token which that call reuses.
 */
#include "modules/analytics/services/MixpanelManager.h"

#include "framework/root/QZBase.h"
#include "framework/core/deploy/RuntimeSettingsLoader.h"
#include "modules/analytics/QZAnalyticsStoredKeys.h"

namespace QZ::Analytics {

MixpanelManager::MixpanelManager()
    : OptOutableServiceManager(CLASS_NAME, "Mixpanel", QZAnalyticsStoredKeys::MixpanelOptOutKey) {}

void MixpanelManager::Initialize() {
  ReadOptedOutFlag();
  Deploy::RuntimeSettingsLoader settings;
  std::string oAuthToken;
  settings.GetValue(OAuthTokenSetting, oAuthToken);
  settings.GetValue(HostSetting, host);
  token = Base::QZBase::Instance()->RuntimeCoreData().analyticsInformationData.mixpanelToken;
  SetupOptOutHandler(oAuthToken);
}

void MixpanelManager::SetupOptOutHandler(const std::string& newOAuthToken) {
  // The lambda captures by reference; this holds because the base class calls it before returning
  // and does not store it.
  OptOutableServiceManager::SetupOptOutHandler(!token.empty() && !newOAuthToken.empty() && !host.empty(), host, [&] {
    return std::make_shared<MixpanelOptOutHandler>(token, newOAuthToken, host);
  });
}

}  // namespace QZ::Analytics
