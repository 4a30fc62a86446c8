/*
 * Builds convex shapes in world space and answers where a ray enters them. The factories fill the
 * centre and `reach`, which Raycast uses to discard far rays before it hands over to the routine
 * for the core. The distances hold for a ray direction of unit length, and the round routines also
 * need an origin outside the shape, which Raycast checks beforehand. Vertices turns a core into
 * corner points, from which GetBounds makes a box.
 */
#include "engine/physics/ConvexShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Nearest non-negative root of |o + t d - c|^2 = r^2 with |d| = 1; the origin lies outside.
bool RaySphere(const Ray& ray, Vector3 c, float r, float& t) {
  Vector3 m = ray.origin - c;
  float b = Vector3::Dot(m, ray.direction);
  float q = Vector3::Dot(m, m) - r * r;
  if (q > 0.0f && b > 0.0f) return false;
  float disc = b * b - q;
  if (disc < 0.0f) return false;
  // With the centre 5 ahead and r 1: b is -5, q is 24, disc is 1 and t is 4.
  t = -b - std::sqrt(disc);
  return t >= 0.0f;
}

float SqrDistanceToSegment(Vector3 p, Vector3 a, Vector3 b) {
  Vector3 ab = b - a;
  float len2 = ab.SqrMagnitude();
  // The clamp keeps the nearest point between the ends, and a segment of zero length falls back to
  // `a` instead of dividing by zero.
  float s = len2 > 0.0f ? std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return (p - (a + ab * s)).SqrMagnitude();
}

Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
  Vector3 ab = b - a;
  float len2 = ab.SqrMagnitude();
  float s = len2 > 0.0f ? std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return a + ab * s;
}

bool RayCapsule(const Ray& ray, const ConvexShape& s, float& t) {
  const Vector3 a = s.SegmentStart();
  const Vector3 b = s.SegmentEnd();
  const float r = s.radius;
  bool found = false;
  float best = 0.0f;
  // The side wall: solve in the plane across the axis.
  const Vector3 axis = s.axis[0];
  const float length = s.half.x * 2.0f;
  Vector3 m = ray.origin - a;
  Vector3 dPerp = ray.direction - axis * Vector3::Dot(ray.direction, axis);
  Vector3 mPerp = m - axis * Vector3::Dot(m, axis);
  float qa = dPerp.SqrMagnitude();
  if (qa > 1e-12f) {
    float qb = Vector3::Dot(mPerp, dPerp);
    float qc = mPerp.SqrMagnitude() - r * r;
    float disc = qb * qb - qa * qc;
    if (disc >= 0.0f) {
      float root = (-qb - std::sqrt(disc)) / qa;
      float along = Vector3::Dot(m + ray.direction * root, axis);
      // The solved wall has no ends, so a hit past either end of the segment is left to the caps.
      if (root >= 0.0f && along >= 0.0f && along <= length) {
        best = root;
        found = true;
      }
    }
  }
  float cap = 0.0f;
  for (Vector3 end : {a, b}) {
    // Both end spheres lie wholly within the capsule, so the smallest distance found is the entry.
    if (RaySphere(ray, end, r, cap) && (!found || cap < best)) {
      best = cap;
      found = true;
    }
  }
  t = best;
  return found;
}

bool RayBox(const Ray& ray, const ConvexShape& s, float& t, Vector3& normal) {
  float tMin = 0.0f;
  float tMax = std::numeric_limits<float>::infinity();
  int entryAxis = -1;
  float entrySign = 0.0f;
  Vector3 rel = ray.origin - s.center;
  for (int i = 0; i < 3; ++i) {
    float o = Vector3::Dot(rel, s.axis[i]);
    float d = Vector3::Dot(ray.direction, s.axis[i]);
    float h = s.half[i];
    // Parallel to this pair of faces: the ray is between them all along or misses, and dividing by
    // d is avoided.
    if (std::fabs(d) < 1e-12f) {
      if (o < -h || o > h) return false;
      continue;
    }
    float t0 = (-h - o) / d;
    float t1 = (h - o) / d;
    // Entering through the low face gives a normal against the axis: o -3, h 1, d 1 gives t0 2, t1
    // 4 and sign -1.
    float sign = -1.0f;
    if (t0 > t1) {
      std::swap(t0, t1);
      sign = 1.0f;
    }
    if (t0 > tMin) {
      tMin = t0;
      entryAxis = i;
      entrySign = sign;
    }
    tMax = std::min(tMax, t1);
    // The entry into one pair of faces lies after the exit from another; a box behind the ray ends
    // here too, with tMax below zero.
    if (tMin > tMax) return false;
  }
  if (entryAxis < 0) return false;  // the origin is inside
  t = tMin;
  normal = s.axis[entryAxis] * entrySign;
  return true;
}

bool RayTriangle(const Ray& ray, const ConvexShape& s, float& t, Vector3& normal) {
  Vector3 e1 = s.corner[1] - s.corner[0];
  Vector3 e2 = s.corner[2] - s.corner[0];
  Vector3 p = Vector3::Cross(ray.direction, e2);
  float det = Vector3::Dot(e1, p);
  if (std::fabs(det) < 1e-12f) return false;
  float inv = 1.0f / det;
  Vector3 q = ray.origin - s.corner[0];
  float u = Vector3::Dot(q, p) * inv;
  if (u < 0.0f || u > 1.0f) return false;
  Vector3 qe = Vector3::Cross(q, e1);
  float v = Vector3::Dot(ray.direction, qe) * inv;
  if (v < 0.0f || u + v > 1.0f) return false;
  t = Vector3::Dot(e2, qe) * inv;
  normal = Vector3::Cross(e1, e2).Normalized();
  // Turned to face the ray, so both sides of the triangle can be hit.
  if (Vector3::Dot(normal, ray.direction) > 0.0f) normal = -normal;
  return t >= 0.0f;
}

}  // namespace

ConvexShape ConvexShape::Sphere(Vector3 center, float radius) {
  ConvexShape s;
  s.core = Core::Point;
  s.center = center;
  s.radius = radius;
  s.reach = radius;
  return s;
}

ConvexShape ConvexShape::Capsule(Vector3 a, Vector3 b, float radius) {
  ConvexShape s;
  s.core = Core::Segment;
  s.center = (a + b) * 0.5f;
  Vector3 d = b - a;
  float length = d.Magnitude();
  // Two equal ends have no direction; any unit axis will do, and the capsule behaves as a sphere.
  s.axis[0] = length > 0.0f ? d / length : Vector3::Up();
  s.half = {length * 0.5f, 0.0f, 0.0f};
  s.radius = radius;
  s.reach = length * 0.5f + radius;
  return s;
}

ConvexShape ConvexShape::Box(Vector3 center, const Vector3 axes[3], Vector3 half) {
  ConvexShape s;
  s.core = Core::Box;
  s.center = center;
  for (int i = 0; i < 3; ++i) s.axis[i] = axes[i];
  s.half = half;
  s.reach = half.Magnitude();
  return s;
}

ConvexShape ConvexShape::Triangle(Vector3 a, Vector3 b, Vector3 c) {
  ConvexShape s;
  s.core = Core::Triangle;
  s.corner[0] = a;
  s.corner[1] = b;
  s.corner[2] = c;
  s.center = (a + b + c) / 3.0f;
  s.reach = std::sqrt(std::max({(a - s.center).SqrMagnitude(), (b - s.center).SqrMagnitude(), (c - s.center).SqrMagnitude()}));
  return s;
}

int ConvexShape::Vertices(Vector3* out) const {
  switch (core) {
    case Core::Point:
      out[0] = center;
      return 1;
    case Core::Segment:
      out[0] = SegmentStart();
      out[1] = SegmentEnd();
      return 2;
    case Core::Triangle:
      for (int i = 0; i < 3; ++i) out[i] = corner[i];
      return 3;
    case Core::Box:
      break;
  }
  int n = 0;
  for (int i = 0; i < 8; ++i) {
    Vector3 p = center;
    // Each bit of i picks a side on one axis: i = 5 is high x, low y, high z.
    p += axis[0] * ((i & 1) ? half.x : -half.x);
    p += axis[1] * ((i & 2) ? half.y : -half.y);
    p += axis[2] * ((i & 4) ? half.z : -half.z);
    out[n++] = p;
  }
  return n;
}

Bounds ConvexShape::GetBounds() const {
  Vector3 v[8];
  const int n = Vertices(v);
  Vector3 lo = v[0], hi = v[0];
  for (int i = 1; i < n; ++i) {
    lo = Vector3::Min(lo, v[i]);
    hi = Vector3::Max(hi, v[i]);
  }
  Vector3 grow{radius, radius, radius};
  Bounds b;
  b.SetMinMax(lo - grow, hi + grow);
  return b;
}

bool ConvexShape::Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const {
  // Most rays pass far from most shapes: try the sphere around the shape first.
  {
    Vector3 m = ray.origin - center;
    float b = Vector3::Dot(m, ray.direction);
    float q = m.SqrMagnitude() - reach * reach;
    // A ray that starts 5 before the centre and passes it at 2, with reach 1, has b -5 and q 28,
    // and 25 < 28 is a miss.
    if (q > 0.0f && (b > 0.0f || b * b < q)) return false;
  }
  float t = 0.0f;
  bool hit = false;
  switch (core) {
    case Core::Point:
      if ((ray.origin - center).SqrMagnitude() <= radius * radius) return false;
      hit = RaySphere(ray, center, radius, t);
      if (hit) normal = (ray.GetPoint(t) - center).Normalized();
      break;
    case Core::Segment:
      // A ray starting inside the wall but between the end spheres could otherwise hit one of them
      // from within.
      if (SqrDistanceToSegment(ray.origin, SegmentStart(), SegmentEnd()) <= radius * radius) return false;
      hit = RayCapsule(ray, *this, t);
      if (hit) normal = (ray.GetPoint(t) - ClosestOnSegment(ray.GetPoint(t), SegmentStart(), SegmentEnd())).Normalized();
      break;
    case Core::Box:
      hit = RayBox(ray, *this, t, normal);
      break;
    case Core::Triangle:
      hit = RayTriangle(ray, *this, t, normal);
      break;
  }
  // On this path `distance` is untouched, but `normal` may already be overwritten.
  if (!hit || t > maxDistance) return false;
  distance = t;
  return true;
}

}  // namespace engine
