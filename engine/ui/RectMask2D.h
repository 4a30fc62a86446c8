#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;

// Clips the UI below it to its rectangle: touches outside it miss every graphic underneath.
class RectMask2D : public Component {
  ENGINE_TYPE(RectMask2D, Component)

 public:
  bool IsBehaviour() const override { return false; }
  bool ContainsScreenPoint(Vector2 screenPoint, const Camera* eventCamera) const;
};

}  // namespace engine
