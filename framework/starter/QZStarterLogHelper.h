#pragma once
#include <string>
#include <string_view>

namespace QZ::Starter {

// The splash writes to the engine's log itself: it runs before the framework's logging exists.
class QZStarterLogHelper {
 public:
  inline static const std::string LogTag = "<color=magenta>QZStarter</color>";
  static void Log(std::string_view message);
  static void LogError(std::string_view message);
};

}  // namespace QZ::Starter
