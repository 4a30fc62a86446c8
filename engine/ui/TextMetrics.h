#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// The fixed, font-free metrics by which headless text is measured and laid out: a narrow
// glyph advances half the font size, a wide (CJK, Hangul, full-width) glyph the whole font
// size, and a line is the font size times the line spacing high. Deterministic on every host.
class TextMetrics {
 public:
  // One laid out line: code points [start, end) of the text, and its width.
  struct Line {
    size_t start = 0;
    size_t end = 0;
    float width = 0.0f;
  };

  static float Advance(char32_t codePoint, float fontSize);
  static float LineHeight(float fontSize, float lineSpacing = 1.0f);

  // The text without the rich text tags <b>, <i>, <color=..>, <size=..>, <material=..> and
  // their closing tags, and without <quad ../> (which stands for an inline image).
  static std::string StripRichText(std::string_view text);

  // Breaks at line feeds and, when maxWidth > 0, before words that would overflow (a word
  // wider than a line breaks between glyphs). `advances` holds one width per code point.
  static std::vector<Line> Layout(std::u32string_view text, const std::vector<float>& advances, float maxWidth);
  static std::vector<Line> Layout(std::u32string_view text, float fontSize, float maxWidth);

  // Width of the widest line and height of all lines.
  static Vector2 Measure(std::string_view utf8, float fontSize, float maxWidth = 0.0f, float lineSpacing = 1.0f);
};

}  // namespace engine
