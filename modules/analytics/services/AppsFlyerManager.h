#pragma once
#include <memory>
#include <string>

#include "modules/analytics/QZAnalyticsValue.h"
#include "modules/analytics/services/AppsFlyerOptOutHandler.h"
#include "modules/analytics/services/IAppsFlyerPlatform.h"
#include "modules/analytics/services/OptOutableServiceManager.h"

namespace QZ::Analytics {

// The attribution service. Its SDK is not part of this game, so events and revenue go nowhere; what
// it does is answer the privacy opt-out through its erasure request. The developer key, the API
// token and the host are deploy settings, the app id is part of the analytics record; none is ever
// logged.
class AppsFlyerManager : public OptOutableServiceManager {
 public:
  inline static const std::string CLASS_NAME = "AppsFlyerManager";
  static constexpr const char* DevKeySetting = "AppsFlyerDevKey";
  static constexpr const char* APITokenSetting = "AppsFlyerAPIToken";
  static constexpr const char* HostSetting = "AppsFlyerHost";

  AppsFlyerManager();

  // Reads the stored flag and sets up the erasure handler.
  void Initialize();
  void LogEvent(const std::string& eventName, const QZAnalyticsTextParameters& parameters);
  void LogRevenue(const std::string& eventName, const std::string& currency, double revenue,
                  const QZAnalyticsTextParameters& parameters);
  void HandleOnTestModeToggled(bool isEnabled);

 private:
  std::string appsFlyerDevKey;
  std::unique_ptr<IAppsFlyerPlatform> appsFlyerPlatform;
};

}  // namespace QZ::Analytics
