#pragma once
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/loop/World.h"

namespace engine {

enum class ConsoleCorner { TopLeft, TopRight, BottomLeft, BottomRight };

struct ConsoleCommand {
  std::string name;
  std::string description;
  std::function<void(const std::vector<std::string>& args)> action;
};

// The in-game development console of the run: one instance once loaded, an open button in
// a corner of the screen, a window that can be visible and maximised, automatic opening on
// logged exceptions or errors, and commands registered by name. Commands can be registered
// before the console is loaded; the window exists only after Load. Main thread only.
class DevConsoleService : public WorldService {
 public:
  DevConsoleService();
  ~DevConsoleService() override;

  void Load();
  bool Loaded() const { return loaded_; }

  void SetOpenButtonCorner(ConsoleCorner corner) { corner_ = corner; }
  ConsoleCorner OpenButtonCorner() const { return corner_; }
  void SetOpenButtonLabel(std::string label) { label_ = std::move(label); }
  const std::string& OpenButtonLabel() const { return label_; }
  void SetOpenButtonVisible(bool visible) { openButtonVisible_ = visible; }
  bool OpenButtonVisible() const { return loaded_ && openButtonVisible_; }

  bool WindowVisible() const { return windowVisible_; }
  // Raises VisibilityChanged when the visibility changes; ignored (logged) before Load.
  void SetWindowVisible(bool visible);
  bool WindowMaximized() const { return windowVisible_ && maximized_; }
  void SetWindowMaximized(bool maximized) { maximized_ = maximized; }

  // With automatic opening on, a logged exception or error opens the window (as each flag says).
  void SetAutoOpen(bool enabled, bool onException, bool onError);
  bool AutoOpen() const { return autoOpen_; }
  bool AutoOpenOnException() const { return openOnException_; }
  bool AutoOpenOnError() const { return openOnError_; }

  // A name already taken is replaced (logged). Names match without regard to case.
  void RegisterCommand(std::string name, std::string description,
                       std::function<void(const std::vector<std::string>& args)> action);
  bool UnregisterCommand(const std::string& name);
  const std::vector<ConsoleCommand>& Commands() const { return commands_; }
  const ConsoleCommand* FindCommand(const std::string& name) const;
  // Runs a command as if typed; false (logged) when it is unknown or its action threw.
  bool Invoke(const std::string& name, const std::vector<std::string>& args = {});

  Event<bool> VisibilityChanged;

 private:
  void OnLog(LogType type);

  bool loaded_ = false;
  ConsoleCorner corner_ = ConsoleCorner::TopRight;
  std::string label_ = "Console";
  bool openButtonVisible_ = true;
  bool windowVisible_ = false;
  bool maximized_ = false;
  std::atomic<bool> autoOpen_ = false;
  std::atomic<bool> openOnException_ = false;
  std::atomic<bool> openOnError_ = false;
  std::atomic<bool> openRequested_ = false;
  std::vector<ConsoleCommand> commands_;
  int listener_ = 0;
  int hook_ = 0;
};

// Static access as the game expects it.
class DevConsole {
 public:
  static void Load();
  static bool Exists();
  static void SetOpenButtonCorner(ConsoleCorner corner);
  static void SetOpenButtonLabel(std::string label);
  static void SetOpenButtonVisible(bool visible);
  static bool IsWindowVisible();
  static void SetWindowVisible(bool visible);
  static bool IsWindowMaximized();
  static void SetAutoOpen(bool enabled, bool onException, bool onError);
  static void RegisterCommand(std::string name, std::string description,
                              std::function<void(const std::vector<std::string>& args)> action);
  static Event<bool>& VisibilityChanged();
};

}  // namespace engine
