/*
 * Defines a 2D float vector as a plain value type, with component-wise arithmetic and geometric
 * helpers. Simple operations are constexpr and defined inline, while those needing clamping or
 * trigonometry are only declared. Functions return new vectors, apart from the mutating members,
 * the compound operators and the velocity that SmoothDamp updates.
 */
#pragma once
#include <cmath>

namespace engine {

// Members without static change or measure this vector; the static forms of Normalize and Scale
// return a new one.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

  // Index 0 is x, anything else y.
  constexpr float& operator[](int i) { return i == 0 ? x : y; }
  constexpr float operator[](int i) const { return i == 0 ? x : y; }

  constexpr void Set(float newX, float newY) { x = newX; y = newY; }
  // Avoids the square root, which is enough for comparing lengths: (3, 4) gives 25.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // Gives zero for a length of 1e-5 or less, so the result is not always unit length.
  Vector2 Normalized() const;
  void Normalize() { *this = Normalized(); }
  static Vector2 Normalize(Vector2 v) { return v.Normalized(); }
  constexpr void Scale(Vector2 s) { x *= s.x; y *= s.y; }

  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b);
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);
  // t outside 0..1 extrapolates: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Returns target exactly once it is within maxDistanceDelta, so repeated calls do not overshoot.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  // Shortens v to maxLength and keeps its direction; shorter vectors come back unchanged.
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);
  // Unsigned angle in degrees.
  static float Angle(Vector2 from, Vector2 to);
  // Positive when `to` is counter-clockwise from `from`.
  static float SignedAngle(Vector2 from, Vector2 to);
  // inNormal must have unit length: (1, -1) off (0, 1) gives (1, 1).
  static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
  // A quarter turn counter-clockwise, length kept: (1, 0) becomes (0, 1).
  static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  // The caller keeps currentVelocity between calls, as each step reads and rewrites it; deltaTime
  // and smoothTime share one time unit.
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
// Multiplies component by component; use Dot for the scalar product.
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
// Approximate, as the engine compares vectors: within 1e-5 of each other.
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }
// Inherits the tolerance of ==, so tiny differences do not count, while a vector holding NaN
// differs even from itself.
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

}  // namespace engine
