#pragma once
#include "engine/math/Vector2.h"

namespace engine {

// One thing an input device reports.
struct InputEvent {
  enum class Type { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown, MouseUp, KeyDown, KeyUp };

  Type type = Type::TouchDown;
  // Finger id, mouse button or key code.
  int code = 0;
  // Screen pixels, for touches and mouse moves.
  Vector2 position;
};

}  // namespace engine
