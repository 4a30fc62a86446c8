#pragma once
#include <string>
#include <vector>

#include "engine/platform/DevConsoleService.h"

namespace engine {

// Plays the tester at the current world's development console.
class DevConsoleDriver {
 public:
  DevConsoleDriver();

  // A command line as typed: the command's name, then its arguments split at spaces.
  bool Type(const std::string& commandLine);
  bool Invoke(const std::string& name, const std::vector<std::string>& args = {});
  // Opens the window when the open button is on screen; false otherwise.
  bool PressOpenButton();
  void CloseWindow() { console_.SetWindowVisible(false); }
  void SetMaximized(bool maximized) { console_.SetWindowMaximized(maximized); }

 private:
  DevConsoleService& console_;
};

}  // namespace engine
