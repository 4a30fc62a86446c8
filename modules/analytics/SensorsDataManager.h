#pragma once
#include <memory>
#include <string>

#include "modules/analytics/ISensorsDataPlatform.h"
#include "modules/analytics/QZAnalyticsValue.h"

namespace QZ::Analytics {

// The one sink that sends events out of the app, through the platform's bridge. It goes live at most
// once a run, when the back-end data places the player in China; until then, and whenever the stored
// "QZAnalytics_Enabled" is 0, every call is dropped without a line. Log lines name events and
// parameter keys, never values or user ids.
class SensorsDataManager {
 public:
  inline static const std::string CLASS_NAME = "SensorsDataManager";

  SensorsDataManager();
  ~SensorsDataManager();
  SensorsDataManager(const SensorsDataManager&) = delete;
  SensorsDataManager& operator=(const SensorsDataManager&) = delete;

  // Reads the analytics record, build platform and test mode; idempotent.
  void Initialize();
  bool IsInitialized() const { return isInitialized; }

  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const QZAnalyticsParameters& parameters);
  void StartTimedEvent(const std::string& eventName);
  void StopTimedEvent(const std::string& eventName);
  void StopTimedEvent(const std::string& eventName, const QZAnalyticsParameters& parameters);
  // `userId` is the account id, never the mobile number.
  void Login(const std::string& userId);
  void Login(const std::string& userId, const QZAnalyticsParameters& parameters);
  void SetProfile(const QZAnalyticsParameters& parameters);
  void Logout();

 private:
  bool IsLive() const;
  static void Log(const std::string& message);

  std::unique_ptr<ISensorsDataPlatform> sensorsDataPlatform;
  bool isInitialized = false;
};

}  // namespace QZ::Analytics
