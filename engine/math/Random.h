#pragma once
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Seedable generator: xoshiro128** (Blackman and Vigna), its state filled from the seed by
// splitmix64 so that nearby seeds give unrelated sequences. Integer arithmetic only: the same seed
// gives the same sequence on every platform.
class Random {
 public:
  struct State {
    uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    friend bool operator==(const State&, const State&) = default;
  };

  Random() : Random(0u) {}
  explicit Random(uint32_t seed) { InitState(seed); }

  void InitState(uint32_t seed);
  State GetState() const { return state_; }
  void SetState(const State& state) { state_ = state; }

  // The raw 32-bit output.
  uint32_t NextUInt();
  // In [0, 1], both ends included.
  float Value();
  // In [min, max], both ends included (either order).
  float Range(float min, float max);
  // In [min, max) for max > min; min when they are equal; in (max, min] when max < min.
  int Range(int min, int max);

  Vector3 InsideUnitSphere();
  Vector3 OnUnitSphere();
  Vector2 InsideUnitCircle();
  // Uniform over all rotations.
  Quaternion RotationUniform();
  // Hue, saturation and value drawn from the ranges (0..1), then alpha; opaque by default.
  Color ColorHSV();
  Color ColorHSV(float hueMin, float hueMax);
  Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax);
  Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                 float valueMax);
  Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin, float valueMax,
                 float alphaMin, float alphaMax);

 private:
  State state_;
};

}  // namespace engine
