#pragma once

namespace engine {

// The phone's on-screen keyboard, as far as the game can see it: input fields open it when
// they start editing and close it when they stop.
class TouchScreenKeyboard {
 public:
  static bool Visible();
  // Whether the platform's text line above the keyboard is hidden.
  static bool HidesInput();
  // How many times a field opened it in this run.
  static int OpenCount();

  static void Open(bool hideInput);
  static void Close();
};

}  // namespace engine
