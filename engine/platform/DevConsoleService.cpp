/*
 * Keeps the state of the development console and its list of named commands, and opens the window
 * by itself when errors are logged. Automatic opening takes two steps: the log listener sets an
 * atomic flag on whatever thread logged, and a frame hook later reads it and changes the window.
 * That keeps the window state and its event off the logging threads. The static class at the end
 * forwards to the current world's service.
 */
#include "engine/platform/DevConsoleService.h"

#include <algorithm>
#include <exception>

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/serial/StringUtil.h"

namespace engine {
namespace {

DevConsoleService& Service() { return World::Current().Service<DevConsoleService>(); }

}  // namespace

DevConsoleService::DevConsoleService() {
  // Log listeners run on the logging thread, so they only raise a flag for the frame.
  listener_ = Log::AddListener([this](LogType type, const std::string&) { OnLog(type); });
  hook_ = World::Current().AddFrameHook(FrameHook::DevConsole, [this] {
    // The exchange comes first, so a request is used up even when the console is not loaded or
    // automatic opening is off; an old error then cannot open the window many frames later.
    // Several errors between two runs of the hook count as one request.
    if (openRequested_.exchange(false) && loaded_ && autoOpen_) SetWindowVisible(true);
  });
}

DevConsoleService::~DevConsoleService() {
  // Both the listener and the hook capture this, so both must go with the service. The log needs
  // no world, but the hook can be removed only while one exists.
  Log::RemoveListener(listener_);
  if (World* world = World::TryCurrent()) world->RemoveFrameHook(hook_);
}

void DevConsoleService::Load() {
  if (loaded_) return;
  loaded_ = true;
  Log::Info("Development console loaded");
}

void DevConsoleService::SetWindowVisible(bool visible) {
  if (!loaded_) {
    if (visible) Log::Warning("The development console is not loaded; its window cannot open");
    return;
  }
  // Setting the same state again raises no event. The field is updated before the event, so
  // handlers already see the new state.
  if (windowVisible_ == visible) return;
  windowVisible_ = visible;
  VisibilityChanged.Raise(visible);
}

void DevConsoleService::SetAutoOpen(bool enabled, bool onException, bool onError) {
  autoOpen_ = enabled;
  openOnException_ = onException;
  openOnError_ = onError;
}

// With SetAutoOpen(true, true, false) an exception requests the window, while an error or assert
// does not. Reads and writes only atomics, since it may run off the main thread.
void DevConsoleService::OnLog(LogType type) {
  if (!autoOpen_) return;
  if ((type == LogType::Exception && openOnException_) || ((type == LogType::Error || type == LogType::Assert) && openOnError_)) {
    openRequested_ = true;
  }
}

void DevConsoleService::RegisterCommand(std::string name, std::string description,
                                        std::function<void(const std::vector<std::string>& args)> action) {
  if (name.empty() || !action) {
    Log::Error("A console command needs a name and an action");
    return;
  }
  // Removing first keeps names unique without regard to case: registering "Help" and then "help"
  // leaves only "help", at the end of the list.
  if (UnregisterCommand(name)) Log::Warning("Console command \"" + name + "\" was registered again; replaced");
  commands_.push_back({std::move(name), std::move(description), std::move(action)});
}

bool DevConsoleService::UnregisterCommand(const std::string& name) {
  return std::erase_if(commands_, [&](const ConsoleCommand& c) {
           return StringUtil::EqualsIgnoreCaseAscii(c.name, name);
         }) > 0;
}

// The pointer leads into the command list, so it is valid only until a command is registered or
// unregistered.
const ConsoleCommand* DevConsoleService::FindCommand(const std::string& name) const {
  auto it = std::find_if(commands_.begin(), commands_.end(),
                         [&](const ConsoleCommand& c) { return StringUtil::EqualsIgnoreCaseAscii(c.name, name); });
  return it == commands_.end() ? nullptr : &*it;
}

bool DevConsoleService::Invoke(const std::string& name, const std::vector<std::string>& args) {
  const ConsoleCommand* command = FindCommand(name);
  if (!command) {
    Log::Warning("Unknown console command \"" + name + "\"");
    return false;
  }
  // A copy, so a command may unregister itself.
  auto action = command->action;
  return GuardedCall("Console command \"" + name + "\" failed", [&] { action(args); });
}

void DevConsole::Load() { Service().Load(); }
bool DevConsole::Exists() { return Service().Loaded(); }
void DevConsole::SetOpenButtonCorner(ConsoleCorner corner) { Service().SetOpenButtonCorner(corner); }
void DevConsole::SetOpenButtonLabel(std::string label) { Service().SetOpenButtonLabel(std::move(label)); }
void DevConsole::SetOpenButtonVisible(bool visible) { Service().SetOpenButtonVisible(visible); }
bool DevConsole::IsWindowVisible() { return Service().WindowVisible(); }
void DevConsole::SetWindowVisible(bool visible) { Service().SetWindowVisible(visible); }
bool DevConsole::IsWindowMaximized() { return Service().WindowMaximized(); }
void DevConsole::SetAutoOpen(bool enabled, bool onException, bool onError) {
  Service().SetAutoOpen(enabled, onException, onError);
}
void DevConsole::RegisterCommand(std::string name, std::string description,
                                 std::function<void(const std::vector<std::string>& args)> action) {
  Service().RegisterCommand(std::move(name), std::move(description), std::move(action));
}
// The event belongs to the service, so a kept reference must not outlive it.
Event<bool>& DevConsole::VisibilityChanged() { return Service().VisibilityChanged; }

}  // namespace engine
