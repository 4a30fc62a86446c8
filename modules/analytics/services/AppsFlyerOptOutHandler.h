#pragma once
#include <string>

#include "modules/analytics/services/OptOutHandler.h"

namespace QZ::Analytics {

// The attribution service's erasure request for this device's advertising identifier.
class AppsFlyerOptOutHandler : public OptOutHandler {
 public:
  inline static const std::string CLASS_NAME = "AppsFlyerOptOutHandler";
  static constexpr const char* OptOutURL = "/gdpr/opengdpr_requests?api_token=";
  static constexpr const char* OptOutDebugURL = "/gdpr/stub?api_token=";

  // `host`: scheme and authority of the service's web interface.
  AppsFlyerOptOutHandler(std::string appID, std::string apiToken, std::string host);

  // subject_request_id, subject_request_type, submitted_time (UTC), subject_identities, property_id.
  std::string PrepareOptOutRequestPostData(const std::string& deviceId) const override;

 protected:
  bool HasIdentifiers() const override { return !appID.empty() && !apiToken.empty(); }
  std::string MissingIdentifiersMessage() const override { return "AppsFlyer's _appID or _apiToken is empty."; }
  std::string OptOutPathAndQuery() const override;

 private:
  std::string appID;
  std::string apiToken;
};

}  // namespace QZ::Analytics
