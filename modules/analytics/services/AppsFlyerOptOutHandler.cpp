/*
 * Builds the two variable parts of the erasure request, the path with its query and the JSON body,
 * from the app id, the token and the device identifier. The test mode picks the path, and the
 * platform picks the identity type and the form of the property id.
 */
#include "modules/analytics/services/AppsFlyerOptOutHandler.h"

#include <utility>

#include "engine/net/UrlEscape.h"
#include "engine/platform/Application.h"
#include "engine/serial/DateTime.h"
#include "engine/serial/Guid.h"
#include "modules/analytics/QZAnalyticsHelper.h"
#include "modules/analytics/QZAnalyticsRuntimeUtils.h"

namespace QZ::Analytics {
AppsFlyerOptOutHandler::AppsFlyerOptOutHandler(std::string appID, std::string apiToken, std::string host)
    : OptOutHandler(CLASS_NAME, std::move(host)), appID(std::move(appID)), apiToken(std::move(apiToken)) {}

// The token is escaped because characters such as & or + would otherwise change the query: "a+b"
// becomes "a%2Bb".
std::string AppsFlyerOptOutHandler::OptOutPathAndQuery() const {
  return std::string(QZAnalyticsHelper::IsTestModeOn() ? OptOutDebugURL : OptOutURL) +
         engine::UrlEscape::EscapeDataString(apiToken);
}

std::string AppsFlyerOptOutHandler::PrepareOptOutRequestPostData(const std::string& deviceId) const {
  using Utils = QZAnalyticsRuntimeUtils;
  const engine::RuntimePlatform platform = engine::Application::platform();
  const bool android = platform == engine::RuntimePlatform::Android;
  // With app id "123", the editor and iOS give "id123"; other platforms send it unchanged.
  const std::string propertyId =
      (QZAnalyticsHelper::IsEditor() || platform == engine::RuntimePlatform::IPhonePlayer ? "id" : "") + appID;
  const std::string submitted = engine::DateTime::UtcNow().ToUniversalTime().ToString("yyyy-MM-dd'T'HH:mm:ss.fffzzz");
  // ToJSONString supplies the quotes, so the literals around it have none. Each call makes a new
  // request id, so two bodies for one device differ.
  return "{\"subject_request_id\":" + Utils::ToJSONString(engine::Guid::NewGuid().ToString("D")) +
         ",\"subject_request_type\":\"erasure\"" + ",\"submitted_time\":" + Utils::ToJSONString(submitted) +
         ",\"subject_identities\":[{\"identity_type\":" +
         Utils::ToJSONString(android ? "android_advertising_id" : "ios_advertising_id") +
         ",\"identity_value\":" + Utils::ToJSONString(deviceId) + ",\"identity_format\":\"raw\"}]" +
         ",\"property_id\":" + Utils::ToJSONString(propertyId) + "}";
}

}  // namespace QZ::Analytics
