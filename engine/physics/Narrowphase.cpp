/*
 * Decides whether two convex shapes overlap and, on request, where, how deep and in which
 * direction. Pairs with a round shape compare the distance between their cores with the sum of
 * their radii; other pairs go through the separating-axis test, which the round path also uses
 * once the cores meet. Contact normals point from the second shape toward the first, so code that
 * swaps the arguments has to turn the normal back. Nothing is kept between calls.
 */
#include "engine/physics/Narrowphase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

using Core = ConvexShape::Core;

// The closest point of a box or triangle core to `p`.
Vector3 ClosestOnSolid(Vector3 p, const ConvexShape& s) {
  if (s.core == Core::Box) return Narrowphase::ClosestPointOnBox(p, s);
  return Narrowphase::ClosestPointOnTriangle(p, s.corner[0], s.corner[1], s.corner[2]);
}

// Distance from a segment to a box or triangle: the distance to a convex set is convex along
// the segment, so a ternary search on the segment parameter finds the closest pair.
void SegmentToSolid(const ConvexShape& seg, const ConvexShape& solid, Vector3& onSeg, Vector3& onSolid) {
  const Vector3 a = seg.SegmentStart();
  const Vector3 b = seg.SegmentEnd();
  auto dist2 = [&](float t) {
    Vector3 p = Vector3::LerpUnclamped(a, b, t);
    return (p - ClosestOnSolid(p, solid)).SqrMagnitude();
  };
  float lo = 0.0f, hi = 1.0f;
  // Each pass keeps two thirds of the interval, so about 40 passes reach the tolerance; the cap
  // ends the loop if float rounding stops the interval from shrinking.
  for (int i = 0; i < 60 && hi - lo > 1e-7f; ++i) {
    float m1 = lo + (hi - lo) / 3.0f;
    float m2 = hi - (hi - lo) / 3.0f;
    // On a tie the minimum lies between the two probes, so dropping the right third cannot lose
    // it. From [0, 1] the probes are 1/3 and 2/3, and [0, 2/3] remains.
    if (dist2(m1) <= dist2(m2)) hi = m2;
    else lo = m1;
  }
  float t = (lo + hi) * 0.5f;
  onSeg = Vector3::LerpUnclamped(a, b, t);
  onSolid = ClosestOnSolid(onSeg, solid);
}

// Closest points between two cores of which `a` is a point or a segment.
void CoreClosest(const ConvexShape& a, const ConvexShape& b, Vector3& pa, Vector3& pb) {
  if (a.core == Core::Point) {
    pa = a.center;
    switch (b.core) {
      case Core::Point: pb = b.center; return;
      case Core::Segment: pb = Narrowphase::ClosestPointOnSegment(pa, b.SegmentStart(), b.SegmentEnd()); return;
      default: pb = ClosestOnSolid(pa, b); return;
    }
  }
  // From here `a` is taken to be a segment. Whichever way round a helper is called, `pa` stays on
  // `a` and `pb` on `b`.
  switch (b.core) {
    case Core::Point:
      pb = b.center;
      pa = Narrowphase::ClosestPointOnSegment(pb, a.SegmentStart(), a.SegmentEnd());
      return;
    case Core::Segment:
      Narrowphase::ClosestPointsOfSegments(a.SegmentStart(), a.SegmentEnd(), b.SegmentStart(), b.SegmentEnd(), pa, pb);
      return;
    default:
      SegmentToSolid(a, b, pa, pb);
      return;
  }
}

// Writes the face directions and returns their number. Opposite box faces share an axis, so three
// are enough; points and segments have none.
int FaceNormals(const ConvexShape& s, Vector3* out) {
  if (s.core == Core::Box) {
    for (int i = 0; i < 3; ++i) out[i] = s.axis[i];
    return 3;
  }
  if (s.core == Core::Triangle) {
    out[0] = Vector3::Cross(s.corner[1] - s.corner[0], s.corner[2] - s.corner[0]).Normalized();
    return 1;
  }
  return 0;
}

// Lengths do not matter here, since the cross products built from these edges are normalized
// later.
int Edges(const ConvexShape& s, Vector3* out) {
  switch (s.core) {
    case Core::Point: return 0;
    case Core::Segment: out[0] = s.axis[0]; return 1;
    case Core::Box:
      for (int i = 0; i < 3; ++i) out[i] = s.axis[i];
      return 3;
    case Core::Triangle:
      out[0] = s.corner[1] - s.corner[0];
      out[1] = s.corner[2] - s.corner[1];
      out[2] = s.corner[0] - s.corner[2];
      return 3;
  }
  return 0;
}

// Needs at least one vertex, as the range starts from the first.
void Project(const Vector3* v, int n, Vector3 axis, float& lo, float& hi) {
  lo = hi = Vector3::Dot(v[0], axis);
  for (int i = 1; i < n; ++i) {
    float d = Vector3::Dot(v[i], axis);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
}

// Separating-axis test of the cores. Returns false when an axis separates them (touching
// counts as separated); otherwise the shortest way to push a out of b: its axis, pointing
// from b toward a, and its length.
bool SeparatingAxes(const ConvexShape& a, const ConvexShape& b, Vector3& normal, float& depth) {
  // Two boxes need the most room: 3 + 3 face normals and 3 * 3 edge pairs make 15.
  Vector3 axes[15];
  int count = 0;
  count += FaceNormals(a, axes + count);
  count += FaceNormals(b, axes + count);
  Vector3 ea[3], eb[3];
  const int na = Edges(a, ea), nb = Edges(b, eb);
  for (int i = 0; i < na; ++i) {
    for (int j = 0; j < nb; ++j) {
      Vector3 c = Vector3::Cross(ea[i], eb[j]);
      // Nearly parallel edges give a cross product too short to normalize reliably. Scaling the
      // threshold by both lengths makes it a test of angle alone, at roughly 1e-5 radians.
      if (c.SqrMagnitude() > 1e-10f * ea[i].SqrMagnitude() * eb[j].SqrMagnitude()) axes[count++] = c.Normalized();
    }
  }
  Vector3 va[8], vb[8];
  const int ca = a.Vertices(va), cb = b.Vertices(vb);
  const Vector3 between = a.center - b.center;
  depth = std::numeric_limits<float>::infinity();
  // This direction survives only when there are no axes to try, as with two points; coinciding
  // centres fall back to up.
  normal = between.SqrMagnitude() > 0.0f ? between.Normalized() : Vector3::Up();
  for (int i = 0; i < count; ++i) {
    float loA, hiA, loB, hiB;
    Project(va, ca, axes[i], loA, hiA);
    Project(vb, cb, axes[i], loB, hiB);
    // With a on [1, 3] and b on [0, 2], up is 1 and down is 3, so the shorter way out is 1 along
    // +axis. The axes are unit length, which makes these true distances.
    const float up = hiB - loA;    // moving a along +axis
    const float down = hiA - loB;  // moving a along -axis
    if (up <= 0.0f || down <= 0.0f) return false;
    if (up < depth) {
      depth = up;
      normal = axes[i];
    }
    if (down < depth) {
      depth = down;
      normal = -axes[i];
    }
  }
  if (count == 0) depth = 0.0f;
  return true;
}

// An approximate contact point, taken from the axis-aligned boxes rather than the shapes. Should
// rounding put hi below lo on some axis, the inner Max makes that axis use lo.
Vector3 MiddleOfBoxOverlap(const ConvexShape& a, const ConvexShape& b) {
  Bounds ba = a.GetBounds(), bb = b.GetBounds();
  Vector3 lo = Vector3::Max(ba.Min(), bb.Min());
  Vector3 hi = Vector3::Min(ba.Max(), bb.Max());
  return (lo + Vector3::Max(lo, hi)) * 0.5f;
}

// `round` must have a point or segment core, and the normal points from `other` toward it. Two
// spheres of radius 1 with centres 1.5 apart have reach 2 and depth 0.5.
bool RoundOverlap(const ConvexShape& round, const ConvexShape& other, ShapeContact* contact) {
  Vector3 pa, pb;
  CoreClosest(round, other, pa, pb);
  const float reach = round.radius + other.radius;
  const float d2 = (pa - pb).SqrMagnitude();
  // Comparing squares spares the square root for misses.
  if (d2 >= reach * reach) return false;
  if (!contact) return true;
  const float d = std::sqrt(d2);
  if (d > 1e-6f) {
    contact->normal = (pa - pb) / d;
    contact->depth = reach - d;
    Vector3 surfaceA = pa - contact->normal * round.radius;
    Vector3 surfaceB = pb + contact->normal * other.radius;
    contact->point = (surfaceA + surfaceB) * 0.5f;
    return true;
  }
  // The cores meet: take the shallowest way out.
  float coreDepth = 0.0f;
  SeparatingAxes(round, other, contact->normal, coreDepth);
  contact->depth = coreDepth + reach;
  contact->point = pa;
  return true;
}

}  // namespace

Vector3 Narrowphase::ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b) {
  Vector3 ab = b - a;
  float len2 = ab.SqrMagnitude();
  // A segment of no length would divide by zero below.
  if (len2 <= 0.0f) return a;
  // For a segment from 0 to 4 on x and p at x = 6, t is 24 / 16 = 1.5, clamped to 1, the far end.
  float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

Vector3 Narrowphase::ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
  // Voronoi regions of the corners, then the edges, then the face.
  Vector3 ab = b - a, ac = c - a, ap = p - a;
  float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
  if (d1 <= 0.0f && d2 <= 0.0f) return a;
  Vector3 bp = p - b;
  float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
  if (d3 >= 0.0f && d4 <= d3) return b;
  float vc = d1 * d4 - d3 * d2;
  // vc is the unscaled weight of c; when it is not positive, p lies beyond edge ab. With d1 = 1
  // and d3 = -3 the closest point is a quarter of the way to b.
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
  Vector3 cp = p - c;
  float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
  if (d6 >= 0.0f && d5 <= d6) return c;
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
  float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  float denom = va + vb + vc;
  if (std::fabs(denom) < 1e-30f) return a;  // degenerate triangle
  float v = vb / denom, w = vc / denom;
  return a + ab * v + ac * w;
}

// Relies on unit, perpendicular axes. A point inside is not clamped on any axis and comes back as
// itself, up to rounding.
Vector3 Narrowphase::ClosestPointOnBox(Vector3 p, const ConvexShape& box) {
  Vector3 d = p - box.center;
  Vector3 q = box.center;
  for (int i = 0; i < 3; ++i) {
    float dist = std::clamp(Vector3::Dot(d, box.axis[i]), -box.half[i], box.half[i]);
    q += box.axis[i] * dist;
  }
  return q;
}

void Narrowphase::ClosestPointsOfSegments(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2) {
  Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = d1.SqrMagnitude(), e = d2.SqrMagnitude(), f = Vector3::Dot(d2, r);
  float s = 0.0f, t = 0.0f;
  // Compared with squared lengths below, so a segment shorter than about 1e-6 is treated as a
  // point.
  const float eps = 1e-12f;
  if (a <= eps && e <= eps) {
    c1 = p1;
    c2 = p2;
    return;
  }
  if (a <= eps) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = Vector3::Dot(d1, r);
    if (e <= eps) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = Vector3::Dot(d1, d2);
      float denom = a * e - b * b;
      // For parallel segments the denominator vanishes and no single s is best, so the start is
      // taken and t follows from it.
      s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // Once t is clamped to an end, the earlier s no longer fits, so s is solved again for that
      // end.
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
}

bool Narrowphase::Overlap(const ConvexShape& a, const ConvexShape& b, ShapeContact* contact) {
  if (a.IsRound()) return RoundOverlap(a, b, contact);
  if (b.IsRound()) {
    if (!RoundOverlap(b, a, contact)) return false;
    // The shapes went in swapped, so the normal is turned to point from b toward a again.
    if (contact) contact->normal = -contact->normal;
    return true;
  }
  Vector3 normal;
  float depth = 0.0f;
  if (!SeparatingAxes(a, b, normal, depth)) return false;
  // `contact` is written only on overlap; a miss leaves it as it was.
  if (contact) {
    contact->normal = normal;
    contact->depth = depth;
    contact->point = MiddleOfBoxOverlap(a, b);
  }
  return true;
}

}  // namespace engine
