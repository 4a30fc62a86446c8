/*
 * Keeps the Localytics calls available while only writing log lines: nothing is sent. Initialize
 * opens the gate, on iOS alone, and until then the other logging calls return silently.
 */
#include "modules/analytics/services/LocalyticsManager.h"

#include "engine/platform/Application.h"
#include "framework/diagnostics/QZBaseTestMode.h"
#include "modules/analytics/QZAnalyticsLogger.h"
#include "modules/analytics/QZAnalyticsRuntimeUtils.h"

namespace QZ::Analytics {

void LocalyticsManager::Log(const std::string& message) const { QZAnalyticsLogger::Log(CLASS_NAME, message); }

void LocalyticsManager::Initialize() {
  // On other platforms isInitialized stays false for good, which keeps the event, screen and
  // dimension calls quiet there.
  if (isInitialized || engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer) return;
  // Set before the handler is added, so a second call can't subscribe twice and double the toggle
  // lines.
  isInitialized = true;
  // The key stays out of the line.
  Log("Initializing Localytics.");
  // The handler holds nothing of this manager, so it stays harmless whichever of the two goes first.
  Base::TestMode::QZBaseTestMode& testMode = Base::TestMode::QZBaseTestMode::Instance();
  testMode.OnTestModeToggled.Add([](bool enabled) {
    QZAnalyticsLogger::Log(CLASS_NAME, std::string("Toggling logging to: ") + (enabled ? "True" : "False"));
  });
  // Logs the state at startup, while the handler above reports later toggles; both use the same
  // wording.
  HandleOnTestModeToggled(testMode.IsEnabled());
}

void LocalyticsManager::HandleOnTestModeToggled(bool isEnabled) {
  Log(std::string("Toggling logging to: ") + (isEnabled ? "True" : "False"));
}

// Only the attribute keys go into the line, not their values.
void LocalyticsManager::LogEvent(const std::string& eventName, const QZAnalyticsTextParameters& attributes) {
  if (!isInitialized) return;
  Log("Log Event not supported on current platform: " + eventName + " " +
      QZAnalyticsRuntimeUtils::KeysToString(attributes));
}

void LocalyticsManager::TagScreen(const std::string& screenName) {
  if (!isInitialized) return;
  Log("Screen Tagging not supported on current platform: " + screenName);
}

// The value is left unnamed and out of the log; for dimension 2 the line ends in ": 2".
void LocalyticsManager::TrySetCustomDimension(int dimension, const std::string&) {
  if (!isInitialized) return;
  Log("Can't set Custom Dimensions for current platform: " + std::to_string(dimension));
}

}  // namespace QZ::Analytics
