/*
 * Turns control points into a curve that can be read by distance, so equal steps of the fraction
 * cover about equal lengths. Build samples the segments and stores the running length at each
 * sample; PointAt searches that table and evaluates the segment it lands on. With fewer than two
 * points the table stays empty and PointAt returns the start point.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TweenPath::Build(const std::vector<Vector3>& points, PathType type, bool closed, int resolution) {
  points_.assign(points.begin(), points.end());
  type_ = type;
  // Closing takes at least three points; with two the path stays open and ends at the second.
  closed_ = closed && points_.size() > 2;
  // Straight segments need no inner samples: their length is exact.
  resolution_ = type == PathType::Linear ? 1 : std::max(1, resolution);
  lengths_.clear();
  if (points_.size() < 2) return;
  const int samples = SegmentCount() * resolution_;
  lengths_.reserve(static_cast<size_t>(samples) + 1);
  lengths_.push_back(0.0f);
  Vector3 previous = points_.front();
  for (int k = 1; k <= samples; ++k) {
    // A sample on a joint belongs to the segment it ends: with resolution 4, k = 4 is segment 0 at
    // t = 1, and k = 5 is segment 1 at t = 0.25.
    const int segment = std::min((k - 1) / resolution_, SegmentCount() - 1);
    const float t = static_cast<float>(k - segment * resolution_) / static_cast<float>(resolution_);
    const Vector3 point = Segment(segment, t);
    lengths_.push_back(lengths_.back() + Vector3::Distance(previous, point));
    previous = point;
  }
}

Vector3 TweenPath::EndPoint() const {
  if (points_.empty()) return Vector3::Zero();
  return closed_ ? points_.front() : points_.back();
}

Vector3 TweenPath::PointAt(float fraction) const {
  if (points_.size() < 2 || fraction <= 0.0f) return StartPoint();
  if (fraction >= 1.0f) return EndPoint();
  const float total = Length();
  if (total <= 0.0f) return StartPoint();
  const float distance = fraction * total;
  // Starting at index 1 keeps k - 1 valid. With lengths 0, 2, 6 and distance 3, k is 2 and within
  // is (3 - 2) / 4 = 0.25.
  const auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), distance);
  const size_t k = std::min(static_cast<size_t>(it - lengths_.begin()), lengths_.size() - 1);
  const float before = lengths_[k - 1];
  const float span = lengths_[k] - before;
  const float within = span > 0.0f ? (distance - before) / span : 0.0f;
  // Map the distance back to the curve parameter and evaluate the curve itself there, so
  // points lie on the spline rather than on its sampled polyline.
  const float u = (static_cast<float>(k - 1) + within) / static_cast<float>(resolution_);
  // At the far end u can round up to the segment count; the clamp then gives t = 1 on the last
  // segment instead of a segment past the end.
  const int segment = std::min(static_cast<int>(u), SegmentCount() - 1);
  return Segment(segment, u - static_cast<float>(segment));
}

int TweenPath::SegmentCount() const {
  const int n = static_cast<int>(points_.size());
  return closed_ ? n : n - 1;
}

Vector3 TweenPath::Control(int index) const {
  const int n = static_cast<int>(points_.size());
  // The second modulo step wraps negative indices as well: with 4 points, -1 gives 3 and 4 gives
  // 0.
  if (closed_) return points_[static_cast<size_t>(((index % n) + n) % n)];
  // Open ends continue the first and last segment in a straight line.
  if (index < 0) return points_[0] * 2.0f - points_[1];
  if (index >= n) return points_[static_cast<size_t>(n - 1)] * 2.0f - points_[static_cast<size_t>(n - 2)];
  return points_[static_cast<size_t>(index)];
}

Vector3 TweenPath::Segment(int segment, float t) const {
  const Vector3 p1 = Control(segment);
  const Vector3 p2 = Control(segment + 1);
  if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, t);
  const Vector3 p0 = Control(segment - 1);
  const Vector3 p3 = Control(segment + 2);
  const float t2 = t * t;
  const float t3 = t2 * t;
  // Gives exactly p1 at t = 0 and p2 at t = 1, so neighbouring segments meet; p0 and p3 only shape
  // the tangents.
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

}  // namespace engine
