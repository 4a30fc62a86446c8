#pragma once
#include <vector>

#include "engine/math/Vector2.h"

namespace QZCommon {

// Integer randomness for the shuffle bag, a range test, a number list and a Catmull-Rom point.
class Mathf2 {
 public:
  // A 2D range record.
  struct Range {
    Range() = default;
    Range(engine::Vector2 startPoint, engine::Vector2 endPoint) : start(startPoint), end(endPoint) {}
    engine::Vector2 start;
    engine::Vector2 end;
  };

  // min..max with both ends included; each end is about half as likely as an inner value.
  static int BetterRandomInt(int min, int max);
  static bool Between(float val, float a, float b) { return a <= val && val <= b; }
  static std::vector<int> createNumberList(int amount);
  // The Catmull-Rom segment from p1 (t = 0) to p2 (t = 1).
  static engine::Vector2 GetSplinePoint(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
                                        engine::Vector2 p3, float t);
};

}  // namespace QZCommon
