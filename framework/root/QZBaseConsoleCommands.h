#pragma once
#include <string>

namespace QZ::Base {

// The framework's own development-console command, registered once per run by the root.
class QZBaseConsoleCommands {
 public:
  inline static const std::string LogCurrentModuleOnScreenName = "LogCurrentModuleOnScreen";
  inline static const std::string LogCurrentModuleOnScreenDescription = "Logs The Current Module On Screen";

  // Makes the commands object and registers its command with the console; later calls do nothing.
  static void Initialize();
  // The run's commands object, or none before Initialize.
  static QZBaseConsoleCommands* Instance();

  // Logs whether a framework module covers the screen.
  void LogCurrentModuleOnScreen();
};

}  // namespace QZ::Base
