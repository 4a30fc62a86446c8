#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;
class Transform;

// Conversions between screen points and UI rectangles. Without a camera the screen is the
// world's xy plane in pixels (as for overlay canvases), looked at along +z.
class RectTransformUtility {
 public:
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
  static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
  // Where the screen point meets the rectangle's plane; false when it misses the plane.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector3& worldPoint);
  // The same point in the rectangle's local space (relative to its pivot).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                           const Camera* camera = nullptr);
  // The screen-space box around the rectangle's corners.
  static Rect ScreenRect(const RectTransform& rect, const Camera* camera = nullptr);
  // The box of `child`'s subtree of rectangles in `root`'s local space.
  static Bounds CalculateRelativeRectTransformBounds(const Transform& root, const Transform& child);
};

}  // namespace engine
