#pragma once
#include <string>

#include "modules/analytics/services/OptOutHandler.h"

namespace QZ::Analytics {

// The event service's data-deletion request for this device; the distinct id is the advertising
// identifier, as the service knows the device by it.
class MixpanelOptOutHandler : public OptOutHandler {
 public:
  inline static const std::string CLASS_NAME = "MixpanelOptOutHandler";
  static constexpr const char* OptOutURL = "/api/app/data-deletions/v2.0/?token=";

  MixpanelOptOutHandler(std::string projectToken, std::string oAuthToken, std::string host);

  // {"distinct_ids":[id]}
  std::string PrepareOptOutRequestPostData(const std::string& deviceId) const override;

 protected:
  bool HasIdentifiers() const override { return !projectToken.empty() && !oAuthToken.empty(); }
  std::string MissingIdentifiersMessage() const override {
    return "Mixpanel's _projectToken or _oAuthToken or _distinctID is empty.";
  }
  std::string OptOutPathAndQuery() const override;
  void AddHeaders(engine::WebRequest& request) const override;

 private:
  std::string projectToken;
  std::string oAuthToken;
};

}  // namespace QZ::Analytics
