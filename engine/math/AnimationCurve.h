#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  // Slopes (value per second) arriving at and leaving the key. An infinite outTangent holds the
  // key's value until the next key.
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
  constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
      : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

// Cubic Hermite curve through keys sorted by time; constant beyond the first and last key.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keyframes);
  explicit AnimationCurve(std::vector<Keyframe> keyframes);

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat tangents at both ends.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // 0 for an empty curve.
  float Evaluate(float time) const;

  // Index of the new key, or -1 when a key already sits at that time.
  int AddKey(float time, float value);
  int AddKey(const Keyframe& key);
  // Index where the key ended up after re-sorting, or -1 when out of range or the time is taken.
  int MoveKey(int index, const Keyframe& key);
  void RemoveKey(int index);
  // Sorts by time.
  void SetKeys(std::vector<Keyframe> keyframes);

  int Length() const { return static_cast<int>(keys.size()); }
  const Keyframe& operator[](int index) const { return keys[static_cast<std::size_t>(index)]; }

  // Kept sorted by time; assign through SetKeys when the order is unknown.
  std::vector<Keyframe> keys;
};

}  // namespace engine
