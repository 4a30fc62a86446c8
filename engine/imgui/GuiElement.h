#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

// One element of a recorded GUI pass. Rectangles are in screen pixels from the top left, as
// GUI code writes them, after groups, areas and scroll views are applied.
struct GuiElement {
  enum class Kind { Label, Box, Button, RepeatButton, Toggle, Area, Group, ScrollView };

  Kind kind = Kind::Label;
  Rect rect;
  std::string text;
  std::string style;
  Color textColor;
  int fontSize = 0;
  bool enabled = true;
  // A toggle's value as drawn.
  bool on = false;
  // The call answered true (a press by the driver, or a changed toggle).
  bool pressed = false;
  // False when a group or scroll view clips it away entirely.
  bool visible = true;
  // The instance id of the behaviour whose pass drew it.
  int owner = 0;
};

}  // namespace engine
