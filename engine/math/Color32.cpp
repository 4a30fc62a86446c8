/*
 * Converts float colours to bytes and blends byte colours channel by channel; conversion rounds,
 * while blending drops the fraction.
 */
#include "engine/math/Color32.h"

#include "engine/math/Mathf.h"

namespace engine {

namespace {

uint8_t ToByte(float channel) { return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f)); }

// Truncates like a byte cast of the interpolated value.
uint8_t LerpByte(uint8_t from, uint8_t to, float t) {
  // From 0 to 255 at t 0.5 gives 127.5, stored as 127, whereas ToByte(0.5) gives 128.
  float value = from + (to - from) * t;
  return static_cast<uint8_t>(Mathf::Clamp(value, 0.0f, 255.0f));
}

}  // namespace

Color32::Color32(Color color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

Color32 Color32::Lerp(Color32 from, Color32 to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

Color32 Color32::LerpUnclamped(Color32 from, Color32 to, float t) {
  return {LerpByte(from.r, to.r, t), LerpByte(from.g, to.g, t), LerpByte(from.b, to.b, t), LerpByte(from.a, to.a, t)};
}

}  // namespace engine
