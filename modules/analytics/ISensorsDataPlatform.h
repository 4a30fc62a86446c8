/*
 * Separates the SensorsData calls from any one platform's way of making them. Parameters cross
 * this boundary as finished JSON text, so an implementation needs none of the module's value
 * types. A timed event takes its parameters at the stop, not at the start.
 */
#pragma once
#include <string>

namespace QZ::Analytics {

// The SensorsData service as one platform reaches it.
class ISensorsDataPlatform {
 public:
  virtual ~ISensorsDataPlatform() = default;
  virtual void Initialize(const std::string& appName, const std::string& platform, const std::string& serverURL,
                          bool enableDebugging) = 0;
  virtual void LogEvent(const std::string& eventName, const std::string& parametersJSON) = 0;
  virtual void StartTimeTrackingEvent(const std::string& eventName) = 0;
  virtual void StopTimeTrackingEvent(const std::string& eventName, const std::string& parametersJSON) = 0;
  virtual void Login(const std::string& userId, const std::string& parametersJSON) = 0;
  virtual void SetProfile(const std::string& parametersJSON) = 0;
  virtual void Logout() = 0;
};

}  // namespace QZ::Analytics
