/*
 * Collects the scalar maths that the colour, matrix, plane and quaternion code build on. The small
 * helpers are defined inline and stack on each other: the lerps rest on Clamp01, and the angle
 * functions reduce to Repeat through DeltaAngle. There is no shared state, so calls can come in
 * any order. Zero divisors are checked in InverseLerp but not in Repeat, whose length must be
 * non-zero.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine {

// Scalar helpers with the engine's exact semantics (degrees where angles are public, clamped lerps,
// half-to-even rounding).
struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
  static constexpr float Rad2Deg = 1.0f / Deg2Rad;
  // Smallest positive (denormal) float.
  static constexpr float Epsilon = 1.401298e-45f;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
  static constexpr int Abs(int v) { return v < 0 ? -v : v; }
  // A comparison with NaN is false, so the second argument is returned: Min(NaN, 1) is 1 but
  // Min(1, NaN) is NaN. Max behaves the same way, which makes argument order matter.
  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int Min(int a, int b) { return a < b ? a : b; }
  static constexpr int Max(int a, int b) { return a > b ? a : b; }
  // 0 for an empty list.
  static constexpr float Min(std::initializer_list<float> values) { return Fold(values, true); }
  static constexpr float Max(std::initializer_list<float> values) { return Fold(values, false); }

  // NaN fails both tests and comes back unchanged. The lower bound is tested first, so with min
  // above max a value below min yields min.
  static constexpr float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static constexpr int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static constexpr float InverseLerp(float a, float b, float value) {
    // The a != b test keeps a zero-width range from dividing by zero. Reversed ranges work too:
    // from 20 to 10, the value 15 gives -5 / -10 = 0.5.
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }

  // Sign(0) is 1, as the engine has it.
  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  static constexpr float MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself lands on it exactly and stops the value stepping back and forth
    // across it. A negative maxDelta never passes this test and moves current away from target.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }

  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }
  static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
  static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
  // Half-to-even, independent of the FPU rounding mode.
  static float Round(float f);
  static int RoundToInt(float f) { return static_cast<int>(Round(f)); }

  static float Repeat(float t, float length) {
    // floor, unlike truncation, wraps negatives upwards: Repeat(-30, 360) is -30 + 360 = 330. The
    // clamp catches results that rounding pushes just outside the range, so length itself can be
    // returned.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
  }
  static float PingPong(float t, float length) {
    // One cycle is up and back, hence the doubled length: PingPong(5, 3) repeats over 6, stays 5,
    // and folds to 3 - 2 = 1.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
  }
  // Shortest signed difference between two angles in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which the next
    // line turns into -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
  }
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
  static float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aiming at current + delta takes the short way round and leaves the result unwrapped: 350
    // towards 10 by 5 gives 355, and later steps may pass 360.
    return MoveTowards(current, current + delta, maxDelta);
  }

  static constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }
  // Critically damped spring towards target; never overshoots.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed, float deltaTime);

  static bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude. Against zero that relative part is always
    // smaller than the difference, so only values under eight times Epsilon count as equal to 0.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
  }

  static float Sqrt(float f) { return std::sqrt(f); }
  static float Sin(float f) { return std::sin(f); }
  static float Cos(float f) { return std::cos(f); }
  static float Tan(float f) { return std::tan(f); }
  static float Asin(float f) { return std::asin(f); }
  static float Acos(float f) { return std::acos(f); }
  static float Atan(float f) { return std::atan(f); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Pow(float f, float p) { return std::pow(f, p); }
  static float Exp(float f) { return std::exp(f); }
  static float Log(float f) { return std::log(f); }
  static float Log(float f, float base) { return std::log(f) / std::log(base); }
  static float Log10(float f) { return std::log10(f); }

  // value & (value - 1) clears the lowest set bit, which leaves zero only if there was just one.
  static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
  // Smallest power of two >= value; 0 for value <= 0.
  static constexpr int NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    // Subtracting one first lets exact powers map to themselves: 8 becomes 7 and returns to 8,
    // while 5 becomes 4, is smeared to 7 and ends at 8.
    auto v = static_cast<uint32_t>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
  }
  static int ClosestPowerOfTwo(int value);

  static float GammaToLinearSpace(float value);
  static float LinearToGammaSpace(float value);

 private:
  static constexpr float Fold(std::initializer_list<float> values, bool smallest) {
    if (values.size() == 0) return 0.0f;
    // Seeding with the first element, not 0, keeps the maximum of an all-negative list correct.
    float result = *values.begin();
    for (float v : values) result = smallest ? Min(result, v) : Max(result, v);
    return result;
  }
};

}  // namespace engine
