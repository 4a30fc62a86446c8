/*
 * Turns a seed into a repeatable stream of 32-bit words and shapes that stream into floats,
 * integers, points, rotations and colours. Every draw goes through NextUInt, which advances
 * state_, so a result depends on the number and order of earlier draws. Reordering draws inside a
 * method changes what a given seed produces.
 */
#include "engine/math/Random.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float kTwoPi = Mathf::PI * 2.0f;

// k must be 1 to 31: with 0 the right shift would be by 32, which is undefined.
uint32_t RotateLeft(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

}  // namespace

void Random::InitState(uint32_t seed) {
  uint64_t x = seed;
  uint64_t a = SplitMix64(x);
  uint64_t b = SplitMix64(x);
  // Each output fills two state words, low half first; another order would change the sequence of
  // every seed.
  state_.s0 = static_cast<uint32_t>(a);
  state_.s1 = static_cast<uint32_t>(a >> 32);
  state_.s2 = static_cast<uint32_t>(b);
  state_.s3 = static_cast<uint32_t>(b >> 32);
}

uint32_t Random::NextUInt() {
  // The output is taken from s1 before the state is mixed, and t saves bits of that same old s1.
  uint32_t result = RotateLeft(state_.s1 * 5u, 7) * 9u;
  uint32_t t = state_.s1 << 9;
  state_.s2 ^= state_.s0;
  state_.s3 ^= state_.s1;
  state_.s1 ^= state_.s2;
  state_.s0 ^= state_.s3;
  state_.s2 ^= t;
  state_.s3 = RotateLeft(state_.s3, 11);
  return result;
}

float Random::Value() {
  // The top 23 bits over 2^23 - 1: exactly representable, and both 0 and 1 can come out.
  return static_cast<float>(NextUInt() >> 9) / 8388607.0f;
}

float Random::Range(float min, float max) {
  float value = min + (max - min) * Value();
  // Rounding in the lerp must not step outside the range.
  return Mathf::Clamp(value, Mathf::Min(min, max), Mathf::Max(min, max));
}

int Random::Range(int min, int max) {
  if (min == max) return min;
  // Subtracts in 64 bits, since the distance between two ints can overflow int.
  auto span = static_cast<uint64_t>(max > min ? static_cast<int64_t>(max) - min : static_cast<int64_t>(min) - max);
  // Scales the word to 0..span-1 by multiply and shift: 0x80000000 with span 6 gives 3.
  auto offset = static_cast<int64_t>((static_cast<uint64_t>(NextUInt()) * span) >> 32);
  return static_cast<int>(max > min ? min + offset : min - offset);
}

Vector3 Random::OnUnitSphere() {
  // Equal steps in z cover equal areas of the sphere, so points do not crowd at the poles.
  float z = Range(-1.0f, 1.0f);
  float angle = Value() * kTwoPi;
  float radius = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
  return {radius * std::cos(angle), radius * std::sin(angle), z};
}

Vector3 Random::InsideUnitSphere() {
  Vector3 direction = OnUnitSphere();
  // Volume grows with the radius cubed, hence the cube root: a draw of 0.125 gives radius 0.5.
  return direction * std::cbrt(Value());
}

Vector2 Random::InsideUnitCircle() {
  float angle = Value() * kTwoPi;
  // Area grows with the radius squared: a draw of 0.25 gives radius 0.5.
  float radius = std::sqrt(Value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

Quaternion Random::RotationUniform() {
  // Shoemake's subgroup algorithm.
  float u1 = Value();
  float u2 = Value() * kTwoPi;
  float u3 = Value() * kTwoPi;
  float a = std::sqrt(1.0f - u1);
  float b = std::sqrt(u1);
  return Quaternion{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)}.Normalized();
}

Color Random::ColorHSV() { return ColorHSV(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f); }

Color Random::ColorHSV(float hueMin, float hueMax) { return ColorHSV(hueMin, hueMax, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f); }

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax) {
  return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, 0.0f, 1.0f, 1.0f, 1.0f);
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax) {
  return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, 1.0f, 1.0f);
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax) {
  // Four values are drawn even for single-point ranges, so every overload advances the generator
  // equally.
  float h = Mathf::Lerp(hueMin, hueMax, Value());
  float s = Mathf::Lerp(saturationMin, saturationMax, Value());
  float v = Mathf::Lerp(valueMin, valueMax, Value());
  Color color = Color::HSVToRGB(h, s, v, true);
  color.a = Mathf::Lerp(alphaMin, alphaMax, Value());
  return color;
}

}  // namespace engine
