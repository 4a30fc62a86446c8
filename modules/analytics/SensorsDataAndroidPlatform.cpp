/*
 * Forwards each call to a static method of one Java class, which Initialize binds and the other
 * calls need. Where parameters are optional, their JSON text decides which of two Java methods
 * runs. Nothing is queued: a call made before Initialize is dropped, not replayed later.
 */
#include "modules/analytics/SensorsDataAndroidPlatform.h"

#include <algorithm>
#include <cctype>

namespace QZ::Analytics {

// Empty text counts as blank because all_of holds over no characters. The cast is needed since
// isspace is undefined for a negative char, which a UTF-8 byte is where char is signed.
bool SensorsDataAndroidPlatform::IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

void SensorsDataAndroidPlatform::Initialize(const std::string& appName, const std::string& platform,
                                            const std::string& serverURL, bool enableDebugging) {
  bridgeClass.emplace(JavaClassName);
  bridgeClass->CallStatic(InitializeMethod, appName, platform, serverURL, enableDebugging);
}

// Calls before Initialize have no class to go to; the manager never makes them.
void SensorsDataAndroidPlatform::LogEvent(const std::string& eventName, const std::string& parametersJSON) {
  if (!bridgeClass) return;
  // Only blank text means no properties: "" goes to Track, while "{}" has two visible characters
  // and goes to TrackWithProperties.
  if (IsBlank(parametersJSON)) {
    bridgeClass->CallStatic(TrackMethod, eventName);
  } else {
    bridgeClass->CallStatic(TrackWithPropertiesMethod, eventName, parametersJSON);
  }
}

void SensorsDataAndroidPlatform::StartTimeTrackingEvent(const std::string& eventName) {
  if (bridgeClass) bridgeClass->CallStatic(StartTimeTrackingEventMethod, eventName);
}

void SensorsDataAndroidPlatform::StopTimeTrackingEvent(const std::string& eventName,
                                                       const std::string& parametersJSON) {
  if (!bridgeClass) return;
  if (IsBlank(parametersJSON)) {
    bridgeClass->CallStatic(StopTimeTrackingEventMethod, eventName);
  } else {
    bridgeClass->CallStatic(StopTimeTrackingEventWithPropertiesMethod, eventName, parametersJSON);
  }
}

void SensorsDataAndroidPlatform::Login(const std::string& userId, const std::string& parametersJSON) {
  if (!bridgeClass) return;
  if (IsBlank(parametersJSON)) {
    bridgeClass->CallStatic(LoginMethod, userId);
  } else {
    bridgeClass->CallStatic(LoginWithPropertiesMethod, userId, parametersJSON);
  }
}

// There is one Java method for this, so the text is passed on as it is, without the blank test.
void SensorsDataAndroidPlatform::SetProfile(const std::string& parametersJSON) {
  if (bridgeClass) bridgeClass->CallStatic(SetProfileMethod, parametersJSON);
}

void SensorsDataAndroidPlatform::Logout() {
  if (bridgeClass) bridgeClass->CallStatic(LogoutMethod);
}

}  // namespace QZ::Analytics
