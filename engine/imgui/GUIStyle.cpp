/*
 * Measures how much room a style needs for its content, using TextMetrics at the effective font
 * size. The layout calls CalcSize first and then, for wrapping styles, CalcHeight with the width
 * it settled on.
 */
#include "engine/imgui/GUIStyle.h"

#include "engine/ui/TextMetrics.h"

namespace engine {

float GUIStyle::LineHeight() const { return TextMetrics::LineHeight(static_cast<float>(EffectiveFontSize())); }

Vector2 GUIStyle::CalcSize(const GUIContent& content) const {
  const std::string shown = richText ? TextMetrics::StripRichText(content.text) : content.text;
  Vector2 size = TextMetrics::Measure(shown, static_cast<float>(EffectiveFontSize()));
  if (content.text.empty()) size = {0.0f, LineHeight()};
  size.x += static_cast<float>(padding.Horizontal());
  size.y += static_cast<float>(padding.Vertical());
  if (fixedWidth > 0.0f) size.x = fixedWidth;
  if (fixedHeight > 0.0f) size.y = fixedHeight;
  return size;
}

float GUIStyle::CalcHeight(const GUIContent& content, float width) const {
  if (fixedHeight > 0.0f) return fixedHeight;
  const std::string shown = richText ? TextMetrics::StripRichText(content.text) : content.text;
  // The width includes padding, so with a width of 100 and 12 of padding the text wraps at 88.
  // Zero is passed when the style does not wrap or no room is left.
  const float inner = wordWrap ? width - static_cast<float>(padding.Horizontal()) : 0.0f;
  const float text = content.text.empty() ? LineHeight()
                                          : TextMetrics::Measure(shown, static_cast<float>(EffectiveFontSize()),
                                                                 inner > 0.0f ? inner : 0.0f)
                                                .y;
  return text + static_cast<float>(padding.Vertical());
}

void GUIStyle::CalcMinMaxWidth(const GUIContent& content, float& minWidth, float& maxWidth) const {
  maxWidth = CalcSize(content).x;
  // Wrapping text can shrink to its padding plus one font size, so 6 + 13 = 19 at the default
  // size.
  minWidth = wordWrap ? static_cast<float>(padding.Horizontal()) + static_cast<float>(EffectiveFontSize()) : maxWidth;
}

const GUIStyle& GUIStyle::None() {
  // One shared object whose address matters: BeginGroup and BeginArea compare against it to skip
  // recording, and a copy would not match.
  static const GUIStyle none("none");
  return none;
}

}  // namespace engine
