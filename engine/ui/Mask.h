#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;

// Clips the UI below it to the graphic on its object (its rectangle, as nothing is drawn).
class Mask : public Component {
  ENGINE_TYPE(Mask, Component)

 public:
  bool showMaskGraphic = true;

  static void Reflect(Fields<Mask>& fields) { fields.Add("showMaskGraphic", &Mask::showMaskGraphic); }

  bool IsBehaviour() const override { return false; }
  bool ContainsScreenPoint(Vector2 screenPoint, const Camera* eventCamera) const;
};

}  // namespace engine
