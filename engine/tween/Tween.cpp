/*
 * Writes path-only settings straight into the tween's state, and ignores dead handles and tweens
 * of other kinds.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace engine {

Tween Tween::SetLookAhead(float lookAhead, Vector3 up) const {
  TweenState* s = Resolve();
  if (!s || s->motion != TweenMotion::Path) return *this;
  // Clamped, so 1.5 is stored as 1 and -0.2 as 0. Unlike SetClosed, this may change after the
  // start.
  s->lookAhead = lookAhead > 0.0f ? (lookAhead < 1.0f ? lookAhead : 1.0f) : 0.0f;
  s->up = up;
  return *this;
}

Tween Tween::SetClosed(bool closed) const {
  TweenState* s = Resolve();
  if (!s || s->motion != TweenMotion::Path || s->started) return *this;
  s->closedPath = closed;
  return *this;
}

}  // namespace engine
