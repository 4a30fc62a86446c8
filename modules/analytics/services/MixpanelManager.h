#pragma once
#include <string>

#include "modules/analytics/QZAnalyticsValue.h"
#include "modules/analytics/services/MixpanelOptOutHandler.h"
#include "modules/analytics/services/OptOutableServiceManager.h"

namespace QZ::Analytics {

// The event-analytics service. Its SDK is not part of this game, so events go nowhere; what it does
// is answer the privacy opt-out through its data-deletion request. The OAuth token and the host are
// deploy settings, the project token is part of the analytics record; none is ever logged.
class MixpanelManager : public OptOutableServiceManager {
 public:
  inline static const std::string CLASS_NAME = "MixpanelManager";
  static constexpr int FLUSH_INTERVAL = 10;
  static constexpr int MAX_QUEUE_SIZE_IN_MB = 5;
  static constexpr const char* OAuthTokenSetting = "MixpanelOAuthToken";
  static constexpr const char* HostSetting = "MixpanelHost";

  MixpanelManager();

  // Reads the stored flag and sets up the data-deletion handler with the deployed OAuth token.
  void Initialize();
  // Sets the handler up again with another OAuth token.
  void SetupOptOutHandler(const std::string& newOAuthToken);
  void TrackIntegrationEvent() {}
  void TrackIntegrationRequestDone() {}
  void HandleOnTestModeToggled(bool) {}

  void LogEvent(const std::string&) {}
  void LogEvent(const std::string&, const QZAnalyticsParameters&) {}
  void LogRevenue(double) {}
  void LogRevenue(double, const QZAnalyticsParameters&) {}
  void StartTimedEvent(const std::string&) {}
  void StopTimedEvent(const std::string&) {}
  void ClearTimedEvent(const std::string&) {}
  void ClearAllCurrentTimeEvents() {}

 private:
  std::string host;
  std::string token;
};

}  // namespace QZ::Analytics
