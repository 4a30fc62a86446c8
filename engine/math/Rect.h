#pragma once
#include "engine/math/Vector2.h"

namespace engine {

// Axis-aligned rectangle by its minimum corner and size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static constexpr Rect Zero() { return {}; }
  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr float XMin() const { return x; }
  constexpr float YMin() const { return y; }
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vector2 Position() const { return {x, y}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  constexpr Vector2 Min() const { return {XMin(), YMin()}; }
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }

  // Setters for an edge keep the opposite edge where it is.
  constexpr void SetXMin(float value) { width += x - value; x = value; }
  constexpr void SetYMin(float value) { height += y - value; y = value; }
  constexpr void SetXMax(float value) { width = value - x; }
  constexpr void SetYMax(float value) { height = value - y; }
  constexpr void SetMin(Vector2 value) { SetXMin(value.x); SetYMin(value.y); }
  constexpr void SetMax(Vector2 value) { SetXMax(value.x); SetYMax(value.y); }
  constexpr void SetPosition(Vector2 value) { x = value.x; y = value.y; }
  constexpr void SetSize(Vector2 value) { width = value.x; height = value.y; }
  constexpr void SetCenter(Vector2 value) { x = value.x - width / 2.0f; y = value.y - height / 2.0f; }

  // Minimum edges inside, maximum edges outside. With allowInverse a negative size also works.
  bool Contains(Vector2 point, bool allowInverse = false) const;
  // True when the interiors overlap (touching edges do not).
  bool Overlaps(const Rect& other, bool allowInverse = false) const;

  // Point for normalised (0..1, clamped) coordinates inside the rect, and back.
  static Vector2 NormalizedToPoint(const Rect& rect, Vector2 normalizedCoordinates);
  static Vector2 PointToNormalized(const Rect& rect, Vector2 point);
};

constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

}  // namespace engine
