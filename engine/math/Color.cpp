/*
 * Converts colours between linear and gamma space, RGB and HSV, and HTML strings and floats. The
 * HSV pair splits the hue circle into six sectors, one direction undoing the other for hues within
 * 0..1. HTML parsing goes through Color32, either from hex digits or from the name table, and
 * printing takes the same byte form on the way out.
 */
#include "engine/math/Color.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"

namespace engine {

Color Color::Linear() const {
  // Alpha is not gamma-encoded, so it passes through unchanged.
  return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::Gamma() const {
  return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

Color Color::Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  Color result{v, v, v, 1.0f};
  // Without saturation or value the hue has no effect, and the grey set above is already the
  // answer.
  if (s != 0.0f && v != 0.0f) {
    float sector = h * 6.0f;
    float whole = std::floor(sector);
    // Position within the sector, 0..1, also for negative hues because floor rounds down. h =
    // 0.25, s = v = 1 gives sector 1.5, f = 0.5, q = 0.5 and the colour (0.5, 1, 0).
    float f = sector - whole;
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    int index = static_cast<int>(whole) % 6;
    // The remainder keeps the sign of its left side, so h = -0.1 gives -1 and becomes sector 5,
    // the same as h = 0.9. h = 1 wraps to sector 0.
    if (index < 0) index += 6;
    switch (index) {
      case 0: result = {v, t, p}; break;
      case 1: result = {q, v, p}; break;
      case 2: result = {p, v, t}; break;
      case 3: result = {p, q, v}; break;
      case 4: result = {t, p, v}; break;
      default: result = {v, p, q}; break;
    }
  }
  // A value above 1 survives only with hdr set.
  if (!hdr) {
    result.r = Mathf::Clamp01(result.r);
    result.g = Mathf::Clamp01(result.g);
    result.b = Mathf::Clamp01(result.b);
  }
  return result;
}

void Color::RGBToHSV(Color color, float& h, float& s, float& v) {
  float max = color.MaxColorComponent();
  float min = Mathf::Min(color.r, Mathf::Min(color.g, color.b));
  float delta = max - min;
  v = max;
  // Black would divide by zero, so its saturation is 0.
  s = max > 0.0f ? delta / max : 0.0f;
  // Greys have no hue; 0 is reported and the divisions by delta are skipped.
  if (delta <= 0.0f) {
    h = 0.0f;
    return;
  }
  // The largest channel picks the third of the circle, and the other two give the offset within
  // it. (0.5, 1, 0) yields 2 - 0.5 = 1.5, then 0.25 after the division by 6.
  if (max == color.r) {
    h = (color.g - color.b) / delta;
  } else if (max == color.g) {
    h = 2.0f + (color.b - color.r) / delta;
  } else {
    h = 4.0f + (color.r - color.g) / delta;
  }
  h /= 6.0f;
  // Reds with more blue than green come out negative: (1, 0, 0.5) gives about -0.083, wrapped to
  // 0.917.
  if (h < 0.0f) h += 1.0f;
}

namespace {

struct NamedColor {
  std::string_view name;
  Color32 value;
};

// These values differ from the Color constants in places: "green" is half-bright here while "lime"
// matches Color::Green, and "yellow" is pure.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},      {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},        {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},  {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},       {"orange", {255, 165, 0, 255}},    {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},    {"green", {0, 128, 0, 255}},       {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},      {"teal", {0, 128, 128, 255}},      {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // std::tolower is undefined for negative values, which a plain char may hold, hence the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// Digits after '#': one per channel (doubled) or two per channel; three or four channels.
bool ParseHex(std::string_view digits, Color32& out) {
  size_t perChannel = (digits.size() == 3 || digits.size() == 4) ? 1 : 2;
  if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return false;
  size_t channels = digits.size() / perChannel;
  // Alpha starts opaque for the forms with three channels.
  Color32 result{0, 0, 0, 255};
  for (size_t channel = 0; channel < channels; ++channel) {
    int value = 0;
    for (size_t i = 0; i < perChannel; ++i) {
      int digit = HexDigit(digits[channel * perChannel + i]);
      if (digit < 0) return false;
      value = value * 16 + digit;
    }
    // Multiplying by 17 repeats the digit: A is 10, and 170 is AA.
    if (perChannel == 1) value *= 17;
    result[static_cast<int>(channel)] = static_cast<uint8_t>(value);
  }
  // Written only once every digit has passed, so a bad string leaves out alone.
  out = result;
  return true;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
  if (text.empty()) return false;
  Color32 parsed;
  // A leading '#' commits to hex; a failure there does not fall back to the names.
  if (text.front() == '#') {
    if (!ParseHex(text.substr(1), parsed)) return false;
    color = parsed;
    return true;
  }
  for (const auto& named : kNamedColors) {
    if (EqualsIgnoreCase(named.name, text)) {
      color = named.value;
      return true;
    }
  }
  return false;
}

std::string ColorUtility::ToHtmlStringRGB(Color color) {
  Color32 c = color;
  // Six digits plus the terminator need 7 bytes.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", c.r, c.g, c.b);
  return buffer;
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
  Color32 c = color;
  char buffer[10];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
  return buffer;
}

}  // namespace engine
