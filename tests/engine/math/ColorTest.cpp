/*
 * Checks float colours, their 8-bit counterpart and HTML colour strings. Color arithmetic runs on
 * all four channels and may leave the 0 to 1 range; converting to Color32 clamps and rounds to
 * bytes. The string tests go through that byte form, since hex text holds no more precision than
 * it.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include "engine/math/Color32.h"

using namespace engine;

TEST(Color, ConstructionNamesAndArithmetic) {
  EXPECT_EQ(Color(1, 0, 0).a, 1.0f);
  EXPECT_EQ(Color::Clear().a, 0.0f);
  EXPECT_TRUE(Color::Grey() == Color::Gray());
  // This yellow is not pure: its green is 235/255 and its blue 4/255.
  EXPECT_NEAR(Color::Yellow().g, 0.92156863f, 1e-6f);
  EXPECT_NEAR(Color::Yellow().b, 0.015686275f, 1e-6f);
  EXPECT_NEAR(Color::White().Grayscale(), 1.0f, 1e-6f);
  EXPECT_NEAR(Color(1, 0, 0).Grayscale(), 0.299f, 1e-6f);
  EXPECT_TRUE(Color::Lerp(Color::Black(), Color::White(), 2) == Color::White());
  // Without clamping, t = 2 doubles the step from black, so 0.5 becomes 1.
  EXPECT_TRUE(Color::LerpUnclamped(Color::Black(), Color(0.5f, 0.5f, 0.5f, 1), 2) == Color::White());
  EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f, 1) * 2.0f == Color(1, 1, 1, 2));
  EXPECT_TRUE(Color::Red() * Color(0.5f, 1, 1, 0.5f) == Color(0.5f, 0, 0, 0.5f));
  // Alpha is added like the other channels and not clamped, hence 2.
  EXPECT_TRUE(Color::Red() + Color::Blue() == Color(1, 0, 1, 2));
}

TEST(Color, HsvConversions) {
  EXPECT_TRUE(Color::HSVToRGB(0, 1, 1) == Color::Red());
  EXPECT_TRUE(Color::HSVToRGB(1.0f / 3.0f, 1, 1) == Color::Green());
  EXPECT_TRUE(Color::HSVToRGB(0.5f, 1, 0.5f) == Color(0, 0.5f, 0.5f));
  EXPECT_TRUE(Color::HSVToRGB(0.25f, 0, 0.7f) == Color(0.7f, 0.7f, 0.7f));
  // With the last argument false, a value of 2 is limited to 1 instead of giving a
  // brighter-than-white channel.
  EXPECT_TRUE(Color::HSVToRGB(0, 1, 2, false) == Color(1, 0, 0));
  float h, s, v;
  Color::RGBToHSV(Color(0.2f, 0.4f, 0.8f), h, s, v);
  // Blue is the largest channel and the spread is 0.6, so hue is (4 + (0.2 - 0.4) / 0.6) / 6, or
  // 220 degrees; saturation is 0.6 / 0.8.
  EXPECT_NEAR(h, 220.0f / 360.0f, 1e-5f);
  EXPECT_NEAR(s, 0.75f, 1e-5f);
  EXPECT_NEAR(v, 0.8f, 1e-5f);
  EXPECT_TRUE(Color::HSVToRGB(h, s, v) == Color(0.2f, 0.4f, 0.8f));
}

TEST(Color32, ConvertsWithRoundingAndClamping) {
  EXPECT_EQ(Color32(Color(-1, 2, 0.2f, 0.25f)), Color32(0, 255, 51, 64));
  // 127.5 rounds to the even 128; 0.998 * 255 = 254.49 rounds down.
  EXPECT_EQ(Color32(Color(0.5f, 0.998f, 1.0f / 255.0f, 1)), Color32(128, 254, 1, 255));
  Color back = Color32(51, 102, 0, 255);
  EXPECT_FLOAT_EQ(back.r, 0.2f);
  EXPECT_FLOAT_EQ(back.g, 0.4f);
  EXPECT_EQ(back.a, 1.0f);
  // Each byte value must survive the trip through float, so the conversion may not drift by even
  // one step.
  for (int v = 0; v < 256; ++v) {
    auto byte = static_cast<uint8_t>(v);
    ASSERT_EQ(Color32(Color(Color32(byte, byte, byte, byte))), Color32(byte, byte, byte, byte)) << v;
  }
  // Interpolating bytes drops the fraction, so 127.5 gives 127 here, whereas converting a Color
  // rounds it to 128.
  EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 100, 10, 255), 0.5f), Color32(127, 50, 5, 127));
}

TEST(ColorUtility, ParsesHexAndNamedColours) {
  // Short hex forms double each digit, so F80 reads as FF8800 and its green is 136, not 128. Names
  // match in either case, and alpha is 255 when the text gives none.
  const struct {
    const char* text;
    Color32 expected;
  } cases[] = {
      {"#FF8000", {255, 128, 0, 255}}, {"#ff800080", {255, 128, 0, 128}}, {"#F80", {255, 136, 0, 255}},
      {"#F808", {255, 136, 0, 136}},    {"red", {255, 0, 0, 255}},          {"DarkBlue", {0, 0, 160, 255}},
      {"lightblue", {173, 216, 230, 255}}, {"grey", {128, 128, 128, 255}}, {"orange", {255, 165, 0, 255}},
      {"brown", {165, 42, 42, 255}},    {"aqua", {0, 255, 255, 255}},       {"MAGENTA", {255, 0, 255, 255}},
  };
  for (const auto& c : cases) {
    Color color;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, color)) << c.text;
    EXPECT_EQ(Color32(color), c.expected) << c.text;
  }
}

TEST(ColorUtility, RejectsMalformedStringsAndLeavesTheColourAlone) {
  for (const char* text : {"", "#", "#GG0000", "FF0000", "#12345", "#1234567", "gray", "reddish", "#FF00001"}) {
    // Starts from a known colour to show that a failed parse does not write to its output.
    Color color = Color::Blue();
    EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color)) << text;
    EXPECT_TRUE(color == Color::Blue()) << text;
  }
}

TEST(ColorUtility, PrintsUpperCaseHex) {
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color::Clear()), "00000000");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f)), "336699CC");
  Color parsed;
  // The printed text has no leading #, which the parser needs for hex. The comparison is made in
  // bytes because 0.1 · 255 = 25.5 cannot come back exactly.
  ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(Color(0.1f, 0.7f, 0.3f, 0.9f)), parsed));
  EXPECT_EQ(Color32(parsed), Color32(Color(0.1f, 0.7f, 0.3f, 0.9f)));
}
