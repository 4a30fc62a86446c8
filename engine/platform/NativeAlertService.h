#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/loop/World.h"

namespace engine {

// A native alert dialog as the game sees it: a title, a message and one to three buttons;
// it stays up until a button is pressed and then reports the button's index (0 for the
// first) on the main thread in the next frame, to a callback or as a native message. A
// headless run has no person to press: drivers and tests press through Press.
class NativeAlertService : public WorldService {
 public:
  using Callback = std::function<void(int button)>;

  struct Alert {
    int id = 0;
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    Callback onClosed;
  };

  // The alert's id, or 0 (logged) when the buttons are not one to three.
  int Show(std::string title, std::string message, std::vector<std::string> buttons, Callback onClosed);
  // Reports the index as text to `methodName` on the object `objectName`.
  int Show(std::string title, std::string message, std::vector<std::string> buttons, std::string objectName,
           std::string methodName);

  // Open alerts, the front one last.
  const std::vector<Alert>& Open() const { return open_; }
  const Alert* Front() const { return open_.empty() ? nullptr : &open_.back(); }

  // The person presses `button` on the front alert; false when there is none or no such button.
  bool Press(int button);

 private:
  std::vector<Alert> open_;
  int nextId_ = 1;
};

// Static access as the game expects it.
class NativeAlert {
 public:
  static int Show(std::string title, std::string message, std::vector<std::string> buttons,
                  NativeAlertService::Callback onClosed);
  static int Show(std::string title, std::string message, std::vector<std::string> buttons, std::string objectName,
                  std::string methodName);
  static bool IsShowing();
};

}  // namespace engine
