/*
 * Checks the settings once, picks the bridge for the running platform, and then passes events,
 * timers, logins and profile data to it. Each public call after Initialize follows the same path:
 * the IsLive gate, a log line, then the bridge if there is one. Parameters are split on the way,
 * with keys going to the log and the full JSON to the bridge.
 */
#include "modules/analytics/SensorsDataManager.h"

#include "engine/platform/Application.h"
#include "framework/root/QZBase.h"
#include "framework/core/deploy/RequestAddressRule.h"
#include "modules/analytics/QZAnalyticsHelper.h"
#include "modules/analytics/QZAnalyticsLogger.h"
#include "modules/analytics/QZAnalyticsRuntimeUtils.h"
#include "modules/analytics/QZAnalyticsStoredKeys.h"
#include "modules/analytics/SensorsDataAndroidPlatform.h"
#include "modules/analytics/SensorsDataIOSPlatform.h"
#include "modules/common/QZAddressCheck.h"

namespace QZ::Analytics {
namespace {

// On platforms other than Android and iOS there is no bridge. The manager still goes live there
// and writes its log lines, which is why each call tests the pointer before sending.
std::unique_ptr<ISensorsDataPlatform> PlatformBridge() {
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android:
      return std::make_unique<SensorsDataAndroidPlatform>();
    case engine::RuntimePlatform::IPhonePlayer:
      return std::make_unique<SensorsDataIOSPlatform>();
    default:
      return nullptr;
  }
}

}  // namespace

SensorsDataManager::SensorsDataManager() = default;
SensorsDataManager::~SensorsDataManager() = default;

void SensorsDataManager::Log(const std::string& message) { QZAnalyticsLogger::Log(CLASS_NAME, message); }

// The stored switch is read again on each call, so turning it off drops the very next event, and
// turning it back on resumes sending without another Initialize.
bool SensorsDataManager::IsLive() const { return isInitialized && QZAnalyticsStoredKeys::IsAnalyticsEnabled(); }

void SensorsDataManager::Initialize() {
  // Leaving while the switch is off keeps isInitialized false, so a later call can still complete
  // the setup.
  if (isInitialized || !QZAnalyticsStoredKeys::IsAnalyticsEnabled()) return;
  const Base::QZBaseRuntimeCoreData& configuration = Base::QZBase::Instance()->RuntimeCoreData();
  const Base::AnalyticsInformationData& record = configuration.analyticsInformationData;
  const std::string& appName = record.sensorsDataAppName;
  const std::string& platform = configuration.buildInformationData.platform;
  // Test mode is sampled here only. Toggling it afterwards changes neither the server nor the
  // debugging flag for the rest of the run.
  const bool enableDebugging = QZAnalyticsHelper::IsTestModeOn();
  const std::string& serverURL =
      enableDebugging ? record.sensorsDataDebugServerURL : record.sensorsDataProductionServerURL;

  // A failed check returns before any state is set, so Initialize can be called again once the
  // record is filled. The platform text is not checked, as it may be empty.
  if (SensorsDataAndroidPlatform::IsBlank(appName) || SensorsDataAndroidPlatform::IsBlank(serverURL)) {
    QZAnalyticsLogger::LogError(CLASS_NAME,
                                "App Name or Server URL not set for Sensors Data, won't finish initialization.");
    return;
  }
  // This must stay ahead of creating the bridge, so that a refused address never reaches the
  // platform side.
  if (!Modules::QZAddressCheck::IsRequestAllowed(serverURL)) {
    QZAnalyticsLogger::LogError(CLASS_NAME,
                                "Server URL for Sensors Data refused: only https:// is allowed (http:// "
                                "only on 127.0.0.1), won't finish initialization.");
    return;
  }
  sensorsDataPlatform = PlatformBridge();
  Log("Initializing - App Name: " + appName + ", Platform: " + platform + ", Server URL: " +
      Deploy::RequestAddressRule::ForLog(serverURL) + ", Debugging Enabled: " + (enableDebugging ? "True" : "False"));
  if (sensorsDataPlatform) sensorsDataPlatform->Initialize(appName, platform, serverURL, enableDebugging);
  // Set last, and also when there is no bridge, because IsLive stands for finished setup and not
  // for a working connection.
  isInitialized = true;
}

void SensorsDataManager::LogEvent(const std::string& eventName) {
  if (!IsLive()) return;
  Log("Logging Event: " + eventName);
  // The empty text is what makes the Android bridge choose the method without properties.
  if (sensorsDataPlatform) sensorsDataPlatform->LogEvent(eventName, {});
}

void SensorsDataManager::LogEvent(const std::string& eventName, const QZAnalyticsParameters& parameters) {
  if (!IsLive()) return;
  // For an event "start" with level = 3, the line ends in "[level]" while the bridge receives
  // {"level":3}.
  Log("Logging Event: " + eventName + " with parameters: " + QZAnalyticsRuntimeUtils::KeysToString(parameters));
  if (sensorsDataPlatform) {
    sensorsDataPlatform->LogEvent(eventName, QZAnalyticsRuntimeUtils::DictionaryToJSONString(parameters));
  }
}

// No handle is returned: the event name alone links a start to its stop, so both calls must use
// the same text. A stop made while the switch is off is dropped like any other call.
void SensorsDataManager::StartTimedEvent(const std::string& eventName) {
  if (!IsLive()) return;
  Log("Starting Timed Event: " + eventName);
  if (sensorsDataPlatform) sensorsDataPlatform->StartTimeTrackingEvent(eventName);
}

void SensorsDataManager::StopTimedEvent(const std::string& eventName) {
  if (!IsLive()) return;
  Log("Stopping Time Tracking Event: " + eventName);
  if (sensorsDataPlatform) sensorsDataPlatform->StopTimeTrackingEvent(eventName, {});
}

void SensorsDataManager::StopTimedEvent(const std::string& eventName, const QZAnalyticsParameters& parameters) {
  if (!IsLive()) return;
  Log("Stopping Time Event: " + eventName + " with parameters: " + QZAnalyticsRuntimeUtils::KeysToString(parameters));
  if (sensorsDataPlatform) {
    sensorsDataPlatform->StopTimeTrackingEvent(eventName, QZAnalyticsRuntimeUtils::DictionaryToJSONString(parameters));
  }
}

void SensorsDataManager::Login(const std::string& userId) {
  if (!IsLive()) return;
  // The id is left out of the line on purpose; keep it out when changing the text.
  Log("Login: With a user id");
  if (sensorsDataPlatform) sensorsDataPlatform->Login(userId, {});
}

void SensorsDataManager::Login(const std::string& userId, const QZAnalyticsParameters& parameters) {
  if (!IsLive()) return;
  Log("Login: With a user id with parameters: " + QZAnalyticsRuntimeUtils::KeysToString(parameters));
  if (sensorsDataPlatform)
    sensorsDataPlatform->Login(userId, QZAnalyticsRuntimeUtils::DictionaryToJSONString(parameters));
}

void SensorsDataManager::SetProfile(const QZAnalyticsParameters& parameters) {
  if (!IsLive()) return;
  Log("Set Profile: With parameters: " + QZAnalyticsRuntimeUtils::KeysToString(parameters));
  if (sensorsDataPlatform) sensorsDataPlatform->SetProfile(QZAnalyticsRuntimeUtils::DictionaryToJSONString(parameters));
}

// Only the bridge is told. The manager stays initialized, so events logged after this are still
// sent.
void SensorsDataManager::Logout() {
  if (!IsLive()) return;
  Log("Logout");
  if (sensorsDataPlatform) sensorsDataPlatform->Logout();
}

}  // namespace QZ::Analytics
