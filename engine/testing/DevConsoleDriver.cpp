/*
 * Passes a typed command line, or a command already split into words, to the development console,
 * and works the console's window the way a tester would.
 */
#include "engine/testing/DevConsoleDriver.h"

#include <sstream>

#include "engine/core/Log.h"

namespace engine {

// The reference is bound once, so the driver stays with this world's console even if another world
// becomes current.
DevConsoleDriver::DevConsoleDriver() : console_(World::Current().Service<DevConsoleService>()) {}

bool DevConsoleDriver::Type(const std::string& commandLine) {
  std::istringstream words(commandLine);
  std::string name;
  if (!(words >> name)) {
    Log::Warning("An empty console command line");
    return false;
  }
  std::vector<std::string> args;
  // Quotes have no meaning here: give "big sword" yields the two arguments "big and sword" with
  // their quote marks still on.
  for (std::string arg; words >> arg;) args.push_back(arg);
  return console_.Invoke(name, args);
}

bool DevConsoleDriver::Invoke(const std::string& name, const std::vector<std::string>& args) {
  return console_.Invoke(name, args);
}

bool DevConsoleDriver::PressOpenButton() {
  if (!console_.OpenButtonVisible()) return false;
  console_.SetWindowVisible(true);
  return true;
}

}  // namespace engine
