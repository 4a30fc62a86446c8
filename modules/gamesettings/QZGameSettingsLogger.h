#pragma once
#include <string>

namespace QZ::GameSettings {

// The module's log lines, tagged with the messenger's name in the module's colour.
class QZGameSettingsLogger {
 public:
  static void Log(const std::string& messengerName, const std::string& message);
  static void LogError(const std::string& messengerName, const std::string& message);
};

}  // namespace QZ::GameSettings
