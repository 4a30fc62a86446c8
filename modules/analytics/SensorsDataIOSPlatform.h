#pragma once
#include "modules/analytics/ISensorsDataPlatform.h"

namespace QZ::Analytics {

// The iOS side is not part of this game: every call is taken and dropped.
class SensorsDataIOSPlatform : public ISensorsDataPlatform {
 public:
  void Initialize(const std::string&, const std::string&, const std::string&, bool) override {}
  void LogEvent(const std::string&, const std::string&) override {}
  void StartTimeTrackingEvent(const std::string&) override {}
  void StopTimeTrackingEvent(const std::string&, const std::string&) override {}
  void Login(const std::string&, const std::string&) override {}
  void SetProfile(const std::string&) override {}
  void Logout() override {}
};

}  // namespace QZ::Analytics
