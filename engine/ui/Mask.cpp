/*
 * Tests a screen point against the mask's own rectangle; without a RectTransform every point
 * passes, so nothing is clipped.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Mask::ContainsScreenPoint(Vector2 screenPoint, const Camera* eventCamera) const {
  auto* rect = dynamic_cast<RectTransform*>(GetTransform());
  return !rect || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

}  // namespace engine
