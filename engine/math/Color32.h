#pragma once
#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

// RGBA with a byte per channel.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Each channel clamped to 0..1, times 255, rounded half to even.
  Color32(Color color);
  constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  constexpr uint8_t& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
  constexpr uint8_t operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

  static Color32 Lerp(Color32 from, Color32 to, float t);
  static Color32 LerpUnclamped(Color32 from, Color32 to, float t);

  friend constexpr bool operator==(Color32, Color32) = default;
};

}  // namespace engine
