#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// The geometry of a path tween: control points joined by straight lines or a Catmull-Rom
// spline, sampled `resolution` times per segment so that points can be found by distance
// along the path. Buffers are kept between builds, so a pooled tween reuses them.
class TweenPath {
 public:
  // `points` holds at least two control points, the first being the start.
  void Build(const std::vector<Vector3>& points, PathType type, bool closed, int resolution);

  float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
  // The point at `fraction` (0..1) of the path's length; the ends are the exact control points.
  Vector3 PointAt(float fraction) const;
  Vector3 StartPoint() const { return points_.empty() ? Vector3::Zero() : points_.front(); }
  Vector3 EndPoint() const;
  bool Closed() const { return closed_; }
  const std::vector<Vector3>& ControlPoints() const { return points_; }

 private:
  int SegmentCount() const;
  Vector3 Control(int index) const;
  Vector3 Segment(int segment, float t) const;

  std::vector<Vector3> points_;
  std::vector<float> lengths_;  // cumulative length at each sample
  PathType type_ = PathType::Linear;
  bool closed_ = false;
  int resolution_ = 1;  // samples per segment
};

}  // namespace engine
