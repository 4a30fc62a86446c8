#pragma once
#include <string>

#include "modules/analytics/QZAnalyticsValue.h"

namespace QZ::Analytics {

// Localytics exists on iOS only, and there only logs what it is given; on every other platform it
// never initialises and does nothing.
class LocalyticsManager {
 public:
  inline static const std::string CLASS_NAME = "LocalyticsManager";

  void Initialize();
  bool IsInitialized() const { return isInitialized; }
  void LogEvent(const std::string& eventName, const QZAnalyticsTextParameters& attributes);
  void TagScreen(const std::string& screenName);
  void TrySetCustomDimension(int dimension, const std::string& value);
  void TrySetCustomDimensionsForSearchAds() {}
  void StartLocalyticsSession() {}
  void HandleOnTestModeToggled(bool isEnabled);

 private:
  void Log(const std::string& message) const;

  bool isInitialized = false;
};

}  // namespace QZ::Analytics
