/*
 * Holds the longer scalar routines: tie-aware rounding, a damped spring step, power-of-two
 * snapping and the sRGB transfer curve. SmoothDamp carries its state between calls in the caller's
 * currentVelocity, and the others depend on their arguments alone.
 */
#include "engine/math/Mathf.h"

namespace engine {

float Mathf::Round(float f) {
  float floor = std::floor(f);
  float fraction = f - floor;  // exact for every finite float
  if (fraction > 0.5f) return floor + 1.0f;
  if (fraction < 0.5f) return floor;
  // Only exact halves get here among finite inputs: 2.5 has the even floor 2 and stays 2, while
  // 3.5 goes up to 4.
  bool even = std::fmod(floor, 2.0f) == 0.0f;
  float result = even ? floor : floor + 1.0f;
  return result == 0.0f ? 0.0f : result;  // no negative zero from -0.5
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance caps the speed; target is then moved to match, so originalTo keeps the
  // real goal.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    currentVelocity = 0.0f;
  }
  return output;
}

int Mathf::ClosestPowerOfTwo(int value) {
  if (value <= 1) return 1;
  int next = NextPowerOfTwo(value);
  int previous = next >> 1;
  // A tie goes up: 6 is 2 away from both 4 and 8 and gives 8.
  return (value - previous) < (next - value) ? previous : next;
}

float Mathf::GammaToLinearSpace(float value) {
  if (value <= 0.04045f) return value / 12.92f;
  return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Mathf::LinearToGammaSpace(float value) {
  if (value <= 0.0f) return 0.0f;
  if (value <= 0.0031308f) return value * 12.92f;
  return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

}  // namespace engine
