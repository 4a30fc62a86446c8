/*
 * Answers layout questions about a label by measuring its displayed text with TextMetrics; nothing
 * is cached, so a changed field counts at the next call.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

void Text::SetText(std::string text) { text_ = std::move(text); }

std::string Text::DisplayedText() const { return supportRichText ? TextMetrics::StripRichText(text_) : text_; }

float Text::PreferredWidth() const {
  // A maximum width of 0 turns wrapping off.
  return TextMetrics::Measure(DisplayedText(), static_cast<float>(fontSize), 0.0f, lineSpacing).x;
}

float Text::PreferredHeight() const {
  // Stays 0, meaning unwrapped, when overflow is allowed or there is no rectangle.
  float width = 0.0f;
  if (horizontalOverflow == HorizontalWrapMode::Wrap) {
    if (const RectTransform* rect = GetRectTransform()) width = rect->GetRect().width;
  }
  return TextMetrics::Measure(DisplayedText(), static_cast<float>(fontSize), width, lineSpacing).y;
}

Vector2 Text::PreferredSize() const { return {PreferredWidth(), PreferredHeight()}; }

}  // namespace engine
