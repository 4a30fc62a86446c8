#pragma once
#include <string>

#include "engine/ui/FontStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A UI text label. Rich text tags stay in the text as set; measuring leaves them out when
// rich text is supported. Sizes come from the fixed headless metrics (TextMetrics).
class Text : public Graphic {
  ENGINE_TYPE(Text, Graphic)

 public:
  enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
  enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1.0f;
  bool supportRichText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  std::string font = "Arial";

  static void Reflect(Fields<Text>& fields) {
    fields.Add("text", &Text::text_)
        .Add("fontSize", &Text::fontSize)
        .Add("fontStyle", &Text::fontStyle)
        .Add("lineSpacing", &Text::lineSpacing)
        .Add("supportRichText", &Text::supportRichText)
        .Add("alignment", &Text::alignment)
        .Add("horizontalOverflow", &Text::horizontalOverflow)
        .Add("verticalOverflow", &Text::verticalOverflow)
        .Add("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Add("resizeTextMinSize", &Text::resizeTextMinSize)
        .Add("resizeTextMaxSize", &Text::resizeTextMaxSize)
        .Add("font", &Text::font);
  }

  const std::string& GetText() const { return text_; }
  virtual void SetText(std::string text);
  // What is shown: without tags when rich text is on.
  std::string DisplayedText() const;

  // Width of the longest line unwrapped, and height of the text wrapped in the rectangle's width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  Vector2 PreferredSize() const override;

 private:
  std::string text_;
};

}  // namespace engine
