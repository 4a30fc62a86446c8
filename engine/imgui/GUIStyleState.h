#pragma once
#include <memory>

#include "engine/math/Color.h"

namespace engine {

class Texture2D;

// How a style looks in one state (normal, hover, active, and their "on" forms for toggles).
struct GUIStyleState {
  Color textColor = Color::Black();
  std::shared_ptr<Texture2D> background;
};

}  // namespace engine
