#pragma once
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// Points p with Dot(normal, p) + distance == 0.
struct Plane {
  Vector3 normal;
  float distance = 0.0f;

  constexpr Plane() = default;
  Plane(Vector3 inNormal, Vector3 inPoint);
  Plane(Vector3 inNormal, float d);
  // Through three points, facing the side from which a, b, c run clockwise.
  Plane(Vector3 a, Vector3 b, Vector3 c);

  void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint) { *this = Plane(inNormal, inPoint); }
  void Set3Points(Vector3 a, Vector3 b, Vector3 c) { *this = Plane(a, b, c); }

  constexpr float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
  // True on the side the normal points to.
  constexpr bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
  constexpr bool SameSide(Vector3 a, Vector3 b) const { return GetSide(a) == GetSide(b); }
  constexpr Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }
  constexpr void Flip() { normal = -normal; distance = -distance; }
  constexpr Plane Flipped() const {
    Plane p = *this;
    p.Flip();
    return p;
  }
  constexpr void Translate(Vector3 translation) { distance += Vector3::Dot(normal, translation); }

  // True when the ray meets the plane ahead of its origin, with `enter` the distance along it.
  // Parallel: false and enter 0. Plane behind the origin: false, and `enter` holds the negative
  // distance, which callers rely on.
  bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
