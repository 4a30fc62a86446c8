#pragma once
#include "engine/math/Vector3.h"
#include "engine/tween/TweenSettings.h"

namespace engine {

// A handle to one tween (see TweenHandle). Made by the Tweens shortcuts; a Sequence converts to
// it, so a field of this type can hold either.
class Tween : public TweenSettings<Tween> {
 public:
  Tween() = default;
  Tween(const TweenHandle& handle) : TweenSettings<Tween>(handle) {}

  // Path tweens: turn the target to face the point `lookAhead` (0..1 of the path) ahead.
  Tween SetLookAhead(float lookAhead, Vector3 up = Vector3::Up()) const;
  // Path tweens: join the last waypoint back to the start.
  Tween SetClosed(bool closed = true) const;

 private:
  friend class TweenService;
  Tween(uint32_t slot, uint32_t serial) : TweenSettings<Tween>(slot, serial) {}
};

}  // namespace engine
