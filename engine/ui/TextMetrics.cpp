/*
 * Measures text by simple per-character widths instead of a real font. Measure decodes UTF-8,
 * Layout splits the code points into lines, and the size is the widest line by the number of
 * lines. StripRichText works separately, on the raw bytes.
 */
#include "engine/ui/TextMetrics.h"

#include <algorithm>
#include <array>

#include "engine/serial/Utf.h"

namespace engine {
namespace {

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

bool IsKnownTag(std::string_view tag) {
  static constexpr std::array<std::string_view, 6> kNames{"b", "i", "color", "size", "material", "quad"};
  // A closing tag is matched by the same names once its slash is gone.
  if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
  for (std::string_view name : kNames) {
    if (tag.substr(0, name.size()) != name) continue;
    const std::string_view rest = tag.substr(name.size());
    // The name must end here, so "size=20" is a tag, but "bold" is not, although it starts with
    // "b".
    if (rest.empty() || rest.front() == '=' || rest.front() == ' ' || rest.front() == '/') return true;
  }
  return false;
}

}  // namespace

float TextMetrics::Advance(char32_t codePoint, float fontSize) {
  if (codePoint == U'\n' || codePoint == U'\r') return 0.0f;
  // At size 14 a wide character takes 14 and any other 7.
  return IsWide(codePoint) ? fontSize : fontSize * 0.5f;
}

float TextMetrics::LineHeight(float fontSize, float lineSpacing) { return fontSize * lineSpacing; }

std::string TextMetrics::StripRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const size_t close = text.find('>', i + 1);
      // A '<' without a close or a known name is kept as text: "<b>x</b> < 3" becomes "x < 3".
      if (close != std::string_view::npos && IsKnownTag(text.substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
    }
    out.push_back(text[i]);
    ++i;
  }
  return out;
}

std::vector<TextMetrics::Line> TextMetrics::Layout(std::u32string_view text, const std::vector<float>& advances,
                                                   float maxWidth) {
  std::vector<Line> lines;
  // Characters beyond the end of the advances count as zero width.
  auto advance = [&](size_t i) { return i < advances.size() ? advances[i] : 0.0f; };
  size_t lineStart = 0;
  // The bound includes the end of the text, so empty text gives one empty line and "ab\n" gives
  // two lines.
  while (lineStart <= text.size()) {
    size_t hardEnd = text.find(U'\n', lineStart);
    if (hardEnd == std::u32string_view::npos) hardEnd = text.size();
    // Fill this hard line, breaking softly where it overflows.
    size_t start = lineStart;
    while (true) {
      float width = 0.0f;
      size_t i = start;
      size_t lastBreak = std::u32string_view::npos;
      while (i < hardEnd) {
        const float w = advance(i);
        // The small tolerance absorbs rounding in the sum. Requiring i > start puts at least one
        // character on a line, so the loop advances even when a single character is too wide.
        if (maxWidth > 0.0f && width + w > maxWidth + 1e-4f && i > start) break;
        if (text[i] == U' ') lastBreak = i;
        width += w;
        ++i;
      }
      if (i >= hardEnd) {
        lines.push_back({start, hardEnd, width});
        break;
      }
      // Breaks at the last space passed, or inside the word if there was none. With advances of 5
      // and a width of 20, "aa bb" overflows at its last letter and splits into "aa" and "bb".
      size_t end = (lastBreak != std::u32string_view::npos && lastBreak > start) ? lastBreak : i;
      // Summed again because width may include characters that now move to the next line.
      float lineWidth = 0.0f;
      for (size_t k = start; k < end; ++k) lineWidth += advance(k);
      lines.push_back({start, end, lineWidth});
      start = end;
      while (start < hardEnd && text[start] == U' ') ++start;
      // If only spaces were left, they do not produce another line.
      if (start >= hardEnd) break;
    }
    if (hardEnd >= text.size()) break;
    lineStart = hardEnd + 1;
  }
  return lines;
}

std::vector<TextMetrics::Line> TextMetrics::Layout(std::u32string_view text, float fontSize, float maxWidth) {
  std::vector<float> advances(text.size());
  for (size_t i = 0; i < text.size(); ++i) advances[i] = Advance(text[i], fontSize);
  return Layout(text, advances, maxWidth);
}

Vector2 TextMetrics::Measure(std::string_view utf8, float fontSize, float maxWidth, float lineSpacing) {
  const std::u32string text = Utf::ToUtf32(utf8);
  const auto lines = Layout(text, fontSize, maxWidth);
  float width = 0.0f;
  for (const Line& line : lines) width = std::max(width, line.width);
  // Empty text still has the height of one line.
  return {width, static_cast<float>(lines.size()) * LineHeight(fontSize, lineSpacing)};
}

}  // namespace engine
