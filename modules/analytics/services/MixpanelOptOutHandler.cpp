/*
 * Supplies the Mixpanel parts of the erasure request: the project token goes into the query, the
 * OAuth token into a bearer header and the device id into the JSON body, while the base class
 * sends it and judges the answer.
 */
#include "modules/analytics/services/MixpanelOptOutHandler.h"

#include <utility>

#include "engine/net/UrlEscape.h"
#include "engine/net/WebRequest.h"
#include "modules/analytics/QZAnalyticsRuntimeUtils.h"

namespace QZ::Analytics {

MixpanelOptOutHandler::MixpanelOptOutHandler(std::string projectToken, std::string oAuthToken, std::string host)
    : OptOutHandler(CLASS_NAME, std::move(host)),
      projectToken(std::move(projectToken)),
      oAuthToken(std::move(oAuthToken)) {}

std::string MixpanelOptOutHandler::OptOutPathAndQuery() const {
  // Escaped so that a character such as & in the token cannot end the query value early.
  return OptOutURL + engine::UrlEscape::EscapeDataString(projectToken);
}

void MixpanelOptOutHandler::AddHeaders(engine::WebRequest& request) const {
  request.SetRequestHeader("Authorization", "Bearer " + oAuthToken);
}

std::string MixpanelOptOutHandler::PrepareOptOutRequestPostData(const std::string& deviceId) const {
  // No quotes are added around the id here, so ToJSONString has to deliver them.
  return "{\"distinct_ids\":[" + QZAnalyticsRuntimeUtils::ToJSONString(deviceId) + "]}";
}

}  // namespace QZ::Analytics
