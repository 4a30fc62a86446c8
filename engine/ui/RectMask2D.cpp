/*
 * Tests a screen point against this object's own rectangle; an object without a RectTransform
 * accepts every point, so it clips nothing.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool RectMask2D::ContainsScreenPoint(Vector2 screenPoint, const Camera* eventCamera) const {
  auto* rect = dynamic_cast<RectTransform*>(GetTransform());
  return !rect || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

}  // namespace engine
