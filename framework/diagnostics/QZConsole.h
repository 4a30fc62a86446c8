#pragma once
#include <vector>

namespace QZ::Base {

// The framework's wrapper of the in-game development console: test mode shows and hides it, and the
// test-mode panel listens to its visibility to keep out of its way. Main thread only.
class QZConsole {
 public:
  class IQZConsoleListener {
   public:
    virtual ~IQZConsoleListener() = default;
    virtual void HandleOnConsoleToggled(bool isVisible) = 0;
  };

  // Loads the console with its open button in the bottom-left corner and follows its visibility.
  static void Load();
  // Shows or hides the open button; hiding also closes the window, showing leaves it as it was.
  // Loads the console on the first show; a hide before that does nothing.
  static void Toggle(bool isVisible);
  static bool IsVisible();
  static bool IsVisibleAndMaximized();

  // A listener is held once; an engine object that has been destroyed is no longer called.
  static void RegisterListener(IQZConsoleListener* listener);
  static void UnregisterListener(IQZConsoleListener* listener);
  static std::vector<IQZConsoleListener*> ConsoleListeners();

 private:
  static void HandleOnConsoleVisibilityChanged(bool isVisible);
};

}  // namespace QZ::Base
