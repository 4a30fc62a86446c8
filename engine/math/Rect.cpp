/*
 * Implements the hit tests of a rectangle and the mapping between its points and normalised
 * coordinates. The tests can first flip negative sizes on a copy, so the rectangle itself is left
 * unchanged.
 */
#include "engine/math/Rect.h"

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Moves the corner before negating the size, so the same area stays covered: x 10 with width -4
// becomes x 6 with width 4.
Rect WithPositiveSize(Rect r) {
  if (r.width < 0.0f) {
    r.x += r.width;
    r.width = -r.width;
  }
  if (r.height < 0.0f) {
    r.y += r.height;
    r.height = -r.height;
  }
  return r;
}

}  // namespace

bool Rect::Contains(Vector2 point, bool allowInverse) const {
  // Without the flip, a negative width or height contains no point.
  Rect r = allowInverse ? WithPositiveSize(*this) : *this;
  return point.x >= r.XMin() && point.x < r.XMax() && point.y >= r.YMin() && point.y < r.YMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
  Rect a = allowInverse ? WithPositiveSize(*this) : *this;
  Rect b = allowInverse ? WithPositiveSize(other) : other;
  return b.XMax() > a.XMin() && b.XMin() < a.XMax() && b.YMax() > a.YMin() && b.YMin() < a.YMax();
}

Vector2 Rect::NormalizedToPoint(const Rect& rect, Vector2 normalizedCoordinates) {
  return {Mathf::Lerp(rect.x, rect.XMax(), normalizedCoordinates.x),
          Mathf::Lerp(rect.y, rect.YMax(), normalizedCoordinates.y)};
}

Vector2 Rect::PointToNormalized(const Rect& rect, Vector2 point) {
  return {Mathf::InverseLerp(rect.x, rect.XMax(), point.x), Mathf::InverseLerp(rect.y, rect.YMax(), point.y)};
}

}  // namespace engine
