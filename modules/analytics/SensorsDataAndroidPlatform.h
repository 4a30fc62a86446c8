/*
 * Declares the bridge that carries the sink's calls to Java, together with the class and method
 * names it calls by text. Initialize must come first, as it fills the class object that the other
 * calls go through.
 */
#pragma once
#include <optional>
#include <string>

#include "engine/platform/JavaClass.h"
#include "modules/analytics/ISensorsDataPlatform.h"

namespace QZ::Analytics {

// The maker's Android class; a blank parameter text picks the Java method without properties.
class SensorsDataAndroidPlatform : public ISensorsDataPlatform {
 public:
  // Java names are matched as text at run time, so the C++ compiler can't notice a mismatch. A
  // rename on the Java side must be repeated here.
  static constexpr const char* JavaClassName = "com.quazo.sensorsdata.QZAnalyticsSensorsData";
  static constexpr const char* InitializeMethod = "Initialize";
  static constexpr const char* TrackMethod = "Track";
  static constexpr const char* TrackWithPropertiesMethod = "TrackWithProperties";
  // Starting a timer has no form with properties; they travel with the stop.
  static constexpr const char* StartTimeTrackingEventMethod = "StartTimeTrackingEvent";
  static constexpr const char* StopTimeTrackingEventMethod = "StopTimeTrackingEvent";
  static constexpr const char* StopTimeTrackingEventWithPropertiesMethod = "StopTimeTrackingEventWithProperties";
  static constexpr const char* LoginMethod = "Login";
  static constexpr const char* LoginWithPropertiesMethod = "LoginWithProperties";
  static constexpr const char* SetProfileMethod = "SetProfile";
  static constexpr const char* LogoutMethod = "Logout";

  void Initialize(const std::string& appName, const std::string& platform, const std::string& serverURL,
                  bool enableDebugging) override;
  void LogEvent(const std::string& eventName, const std::string& parametersJSON) override;
  void StartTimeTrackingEvent(const std::string& eventName) override;
  void StopTimeTrackingEvent(const std::string& eventName, const std::string& parametersJSON) override;
  void Login(const std::string& userId, const std::string& parametersJSON) override;
  void SetProfile(const std::string& parametersJSON) override;
  void Logout() override;

  // Empty, or white space only.
  static bool IsBlank(const std::string& text);

 private:
  // Empty until Initialize runs, so constructing the bridge doesn't touch Java yet.
  std::optional<engine::JavaClass> bridgeClass;
};

}  // namespace QZ::Analytics
