#pragma once
#include <string>

namespace QZ::MyCenter {

// The parent centre's log lines, tagged with the messenger's name in the module's colour.
class QZMyCenterLogger {
 public:
  inline static const std::string moduleColor = "<color=teal>";

  static void Log(const std::string& messengerName, const std::string& message);
  static void LogError(const std::string& messengerName, const std::string& message);
  static std::string Tag(const std::string& messengerName);
};

}  // namespace QZ::MyCenter
