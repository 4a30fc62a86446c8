/*
 * Parses the label's markup into code points with one width each, breaks them into lines, and
 * turns ranges of code points into boxes. Build does all of this and keeps nothing, so every query
 * reflects the current text, size and rectangle at the price of a full parse. A click is converted
 * to local coordinates, looked up among the link boxes by LinkAt, and reported through
 * onLinkClicked.
 */
#include "engine/ui/widgets/LinkText.h"

#include <algorithm>
#include <regex>

#include "engine/serial/Utf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {

namespace {

constexpr char32_t kImageMark = 0xFFFC;

struct Span {
  std::string target;
  std::string label;
  size_t start = 0;  // code points of the shown text
  size_t end = 0;
};

struct Quad {
  std::string name;
  size_t index = 0;
  float width = 0.0f;
};

// Accepts the value with or without an opening quote, and forms such as .5; a signed or missing
// number gives the fallback.
float NumberAttribute(const std::string& tag, const std::string& name, float fallback) {
  const std::regex pattern(name + R"(=\s*"?([0-9]*\.?[0-9]+))");
  std::smatch match;
  if (!std::regex_search(tag, match, pattern)) return fallback;
  return std::stof(match[1].str());
}

// The value ends at whitespace, a quote, a slash or the closing bracket, so a self-closing slash
// right after it is not taken in.
std::string TextAttribute(const std::string& tag, const std::string& name) {
  const std::regex pattern(name + R"(=\s*"?([^"\s/>]+))");
  std::smatch match;
  return std::regex_search(tag, match, pattern) ? match[1].str() : std::string();
}

}  // namespace

// The result of one Build. Entry i of advances is the width of code point i of shown, so the two
// must grow together; spans, quads and lines all index into them.
struct LinkText::Layout {
  std::u32string shown;
  std::vector<float> advances;
  std::vector<Span> spans;
  std::vector<Quad> quads;
  std::vector<TextMetrics::Line> lines;
  std::vector<float> lineX;  // left edge of each line
  float top = 0.0f;          // upper edge of the first line
  float lineHeight = 0.0f;

  float X(size_t lineIndex, size_t codePoint) const {
    float x = lineX[lineIndex];
    for (size_t i = lines[lineIndex].start; i < codePoint && i < lines[lineIndex].end; ++i) x += advances[i];
    return x;
  }
  float LineTop(size_t lineIndex) const { return top - static_cast<float>(lineIndex) * lineHeight; }
  std::vector<Rect> Boxes(size_t start, size_t end) const {
    std::vector<Rect> boxes;
    for (size_t k = 0; k < lines.size(); ++k) {
      const size_t from = std::max(start, lines[k].start);
      const size_t to = std::min(end, lines[k].end);
      if (from >= to) continue;
      const float x0 = X(k, from);
      const float x1 = X(k, to);
      // Y grows upwards and a Rect starts at its lower edge, hence the line's top minus its
      // height.
      boxes.push_back({x0, LineTop(k) - lineHeight, x1 - x0, lineHeight});
    }
    return boxes;
  }
};

LinkText::Layout LinkText::Build() const {
  Layout layout;
  const float size = static_cast<float>(fontSize);
  // Link spans first (the tags are not shown), then the remaining rich text and the quads.
  static const std::regex kLink(R"(<a href=([^>\n\s]+)>(.*?)(</a>))");
  static const std::regex kQuad(R"(<quad\b[^>]*/?>)");
  const std::string& source = GetText();
  // Appends a piece of source without link tags. Quads are cut out before the rich text is
  // stripped, so StripRichText never sees them and each can be given its own width.
  auto appendPlain = [&](const std::string& piece) {
    std::string rest = piece;
    std::smatch quad;
    while (std::regex_search(rest, quad, kQuad)) {
      const std::string before = supportRichText ? TextMetrics::StripRichText(quad.prefix().str()) : quad.prefix().str();
      for (char32_t c : Utf::ToUtf32(before)) {
        layout.shown.push_back(c);
        layout.advances.push_back(TextMetrics::Advance(c, size));
      }
      const std::string tag = quad.str();
      // The size defaults to the font size and the width is a factor on it: size 24 with width 1.5
      // takes 36, and a quad with neither is as wide as the font size.
      const float quadSize = NumberAttribute(tag, "size", size);
      Quad q{TextAttribute(tag, "name"), layout.shown.size(), quadSize * NumberAttribute(tag, "width", 1.0f)};
      layout.quads.push_back(q);
      layout.shown.push_back(kImageMark);
      layout.advances.push_back(q.width);
      // The match holds iterators into rest, so the suffix has to be copied out by str() before
      // rest is overwritten.
      rest = quad.suffix().str();
    }
    const std::string tail = supportRichText ? TextMetrics::StripRichText(rest) : rest;
    for (char32_t c : Utf::ToUtf32(tail)) {
      layout.shown.push_back(c);
      layout.advances.push_back(TextMetrics::Advance(c, size));
    }
  };
  std::smatch link;
  std::string rest = source;
  while (std::regex_search(rest, link, kLink)) {
    appendPlain(link.prefix().str());
    Span span;
    span.target = link[1].str();
    // Start and end are read off shown around the append, so they count what is displayed:
    // stripped tags add nothing and an inline image adds one code point.
    span.start = layout.shown.size();
    appendPlain(link[2].str());
    span.end = layout.shown.size();
    span.label = Utf::FromUtf32(layout.shown.substr(span.start, span.end - span.start));
    layout.spans.push_back(span);
    rest = link.suffix().str();
  }
  appendPlain(rest);

  const RectTransform* rect = GetRectTransform();
  const Rect r = rect ? rect->GetRect() : Rect{};
  const float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? r.width : 0.0f;
  layout.lines = TextMetrics::Layout(layout.shown, layout.advances, wrap);
  layout.lineHeight = TextMetrics::LineHeight(size, lineSpacing);
  const float total = static_cast<float>(layout.lines.size()) * layout.lineHeight;
  // The alignment is read as a grid of three columns by three rows, numbered row by row from the
  // upper left. Value 5 gives column 2 and row 1: right-aligned, vertically centred.
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  // The block of lines hangs from this edge. For the bottom row it starts one full block height
  // above the rectangle's lower edge, so the last line ends exactly on that edge.
  layout.top = row == 0 ? r.YMax() : (row == 1 ? r.Center().y + total * 0.5f : r.y + total);
  for (const TextMetrics::Line& line : layout.lines) {
    layout.lineX.push_back(column == 0 ? r.x : (column == 1 ? r.Center().x - line.width * 0.5f : r.XMax() - line.width));
  }
  return layout;
}

std::string LinkText::ShownText() const { return Utf::FromUtf32(Build().shown); }

std::vector<LinkText::Link> LinkText::Links() const {
  const Layout layout = Build();
  std::vector<Link> links;
  for (const Span& span : layout.spans) links.push_back({span.target, span.label, layout.Boxes(span.start, span.end)});
  return links;
}

std::vector<LinkText::InlineImage> LinkText::InlineImages() const {
  const Layout layout = Build();
  std::vector<InlineImage> images;
  for (const Quad& quad : layout.quads) {
    // The mark is a single code point and so has at most one box; if no line contains it, the
    // image is still listed, with a default Rect, which keeps the list in step with the quads.
    const auto boxes = layout.Boxes(quad.index, quad.index + 1);
    images.push_back({quad.name, boxes.empty() ? Rect{} : boxes.front()});
  }
  return images;
}

std::string LinkText::LinkAt(Vector2 localPoint) const {
  // Links are tried in text order, so the first one wins where boxes overlap.
  for (const Link& link : Links()) {
    for (const Rect& box : link.boxes) {
      if (box.Contains(localPoint)) return link.target;
    }
  }
  return {};
}

void LinkText::OnPointerClick(PointerEventData& eventData) {
  const RectTransform* rect = GetRectTransform();
  if (!rect) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.position, eventData.PressEventCamera(),
                                                                local)) {
    return;
  }
  const std::string target = LinkAt(local);
  // An empty target is LinkAt's answer for a miss; a real link cannot have one, since the pattern
  // demands at least one character.
  if (!target.empty()) onLinkClicked.Invoke(target);
}

}  // namespace engine
