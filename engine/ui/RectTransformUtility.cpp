/*
 * Converts between screen points, world points and a rectangle's local space. The hit test is a
 * chain: a screen point becomes a ray, the ray meets the rectangle's plane, the hit is taken into
 * local space and compared with GetRect. The box functions go the other way, from world corners to
 * an enclosing box. A null camera is valid throughout and means that world x and y are screen
 * pixels.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
  if (!camera) return {worldPoint.x, worldPoint.y};
  const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
  return {screen.x, screen.y};
}

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
  if (camera) return camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
  return Ray({screenPoint.x, screenPoint.y, -100.0f}, Vector3::Forward());
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  const Vector3 origin = rect.Position();
  const Vector3 normal = rect.Rotation() * Vector3::Back();
  Ray ray = ScreenPointToRay(camera, screenPoint);
  // The fixed start at z = -100 would lie behind a rectangle at z = -500; starting 1000 before the
  // rectangle's own origin avoids that.
  if (!camera) {
    // Straight down the z axis, from in front of the plane wherever it lies.
    ray = Ray({screenPoint.x, screenPoint.y, origin.z - 1000.0f}, Vector3::Forward());
  }
  const Plane plane(normal, origin);
  float enter = 0.0f;
  // On a miss `worldPoint` is left as the caller set it.
  if (!plane.Raycast(ray, enter)) return false;
  worldPoint = ray.GetPoint(enter);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  // The inverse transform takes out rotation and scale, so the result compares directly with
  // GetRect. The point lies on the plane, so z can be dropped.
  const Vector3 local = rect.InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  return rect.GetRect().Contains(local);
}

// A rotated rectangle gives the upright box around it, which is larger than the rectangle itself.
Rect RectTransformUtility::ScreenRect(const RectTransform& rect, const Camera* camera) {
  const auto corners = rect.WorldCorners();
  // Starting from a real corner keeps the screen origin out of the box.
  Vector2 low = WorldToScreenPoint(camera, corners[0]);
  Vector2 high = low;
  for (const Vector3& corner : corners) {
    const Vector2 p = WorldToScreenPoint(camera, corner);
    low = Vector2::Min(low, p);
    high = Vector2::Max(high, p);
  }
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

// Returns default bounds when the subtree holds no rectangle. Inactive objects are not filtered
// out.
Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform& root, const Transform& child) {
  const Matrix4x4 toRoot = root.WorldToLocalMatrix();
  bool any = false;
  Bounds bounds;
  // The lambda receives itself as a parameter because it cannot call itself by name. Plain
  // transforms add no corners, but their children are still visited.
  auto visit = [&](const Transform& t, auto& self) -> void {
    if (auto* rect = dynamic_cast<const RectTransform*>(&t)) {
      for (const Vector3& corner : rect->WorldCorners()) {
        const Vector3 p = toRoot.MultiplyPoint3x4(corner);
        if (!any) {
          // The first corner starts the box; otherwise the default centre would be included in it.
          bounds = Bounds(p, Vector3::Zero());
          any = true;
        } else {
          bounds.Encapsulate(p);
        }
      }
    }
    for (const Transform* c : t.Children()) self(*c, self);
  };
  visit(child, visit);
  return bounds;
}

}  // namespace engine
