#pragma once
#include <string>

#include "modules/analytics/QZAnalyticsValue.h"

namespace QZ::Analytics {

// The module's log lines, tagged with the messenger's name in the module's colour. Lines name events
// and parameter keys only: values can be personal.
class QZAnalyticsLogger {
 public:
  static void Log(const std::string& messengerName, const std::string& message);
  static void LogError(const std::string& messengerName, const std::string& message);
  // message + ": " + event + " " + the parameter keys.
  static void LogEventMessage(const std::string& className, const std::string& message, const std::string& eventName,
                              const QZAnalyticsTextParameters& parameters);
  static std::string Tag(const std::string& messengerName);
};

}  // namespace QZ::Analytics
