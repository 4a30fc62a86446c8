#pragma once
#include <string>

namespace QZ::Account {

// The account module's log lines, tagged with the class name in the module's colour. Callers pass
// names of calls, codes and fields only: numbers, codes, tokens, names and birthdays never reach it.
class QZAccountLogger {
 public:
  inline static const std::string moduleColor = "<color=magenta>";

  static std::string Tag(const std::string& className);
  static void Log(const std::string& className, const std::string& message);
  static void LogWarning(const std::string& className, const std::string& message);
  static void LogError(const std::string& className, const std::string& message);
};

}  // namespace QZ::Account
