/*
 * Turns alpha, hue, saturation and brightness into an RGBA colour, rejecting out-of-range
 * arguments first and passing each channel through a whole byte.
 */
#include "toolkit/utilities/HSBColorModel.h"

#include <cmath>
#include <cstdint>

namespace QZCommon {
namespace {

// Rounds down, so 0.5 gives 127 and only 1.0 reaches 255.
int Byte(float value) { return static_cast<int>(std::floor(value * 255.0f)); }

engine::Color FromBytes(int r, int g, int b, int a) {
  // Through 32-bit colour bytes, as the channels are stored.
  auto clampByte = [](int v) { return static_cast<float>(static_cast<uint8_t>(v)) / 255.0f; };
  // The cast to uint8_t wraps instead of limiting, so callers must pass 0 to 255.
  return {clampByte(r), clampByte(g), clampByte(b), clampByte(a)};
}

}  // namespace

engine::Color HSBColorModel::FromAhsb(int alpha, float hue, float saturation, float brightness) {
  if (alpha < 0 || alpha > 255) throw ArgumentOutOfRangeError("alpha", alpha, "Value must be within a range of 0 - 255.");
  if (hue < 0.0f || hue > 360.0f) throw ArgumentOutOfRangeError("hue", hue, "Value must be within a range of 0 - 360.");
  if (saturation < 0.0f || saturation > 1.0f) {
    throw ArgumentOutOfRangeError("saturation", saturation, "Value must be within a range of 0 - 1.");
  }
  if (brightness < 0.0f || brightness > 1.0f) {
    throw ArgumentOutOfRangeError("brightness", brightness, "Value must be within a range of 0 - 1.");
  }
  if (saturation == 0.0f) {
    const int grey = Byte(brightness);
    return FromBytes(grey, grey, grey, alpha);
  }
  float max;
  float min;
  // The two branches keep max and min within 0 to 1: brightness 0.75 at saturation 1 gives 1 and
  // 0.5.
  if (brightness > 0.5f) {
    max = brightness - brightness * saturation + saturation;
    min = brightness + brightness * saturation - saturation;
  } else {
    max = brightness + brightness * saturation;
    min = brightness - brightness * saturation;
  }
  const int sextant = static_cast<int>(std::floor(hue / 60.0f));
  float h = (hue >= 300.0f ? hue - 360.0f : hue) / 60.0f;
  // Shifts h so that mid runs between min and max in each sextant. Hue 90 is sextant 1 with h =
  // 1.5 - 2 = -0.5, so mid lies halfway; at brightness 0.5 and saturation 1 the bytes are 127,
  // 255, 0.
  h -= 2.0f * std::floor(static_cast<float>((sextant + 1) % 6) / 2.0f);
  const float mid = sextant % 2 == 0 ? min + (max - min) * h : min - (max - min) * h;
  const int iMax = Byte(max);
  const int iMid = Byte(mid);
  const int iMin = Byte(min);
  switch (sextant) {
    case 1: return FromBytes(iMid, iMax, iMin, alpha);
    case 2: return FromBytes(iMin, iMax, iMid, alpha);
    case 3: return FromBytes(iMin, iMid, iMax, alpha);
    case 4: return FromBytes(iMid, iMin, iMax, alpha);
    case 5: return FromBytes(iMax, iMin, iMid, alpha);
    // Serves sextant 0 and also hue 360, whose sextant is 6 and which yields the same colour as
    // hue 0.
    default: return FromBytes(iMax, iMid, iMin, alpha);
  }
}

}  // namespace QZCommon
