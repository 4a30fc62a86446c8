#pragma once
#include <string>

#include "engine/imgui/GUIContent.h"
#include "engine/imgui/GUIStyleState.h"
#include "engine/ui/RectOffset.h"
#include "engine/math/Vector2.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// The look of a kind of GUI element. A plain value: copying a skin's style and changing the
// copy leaves the skin alone. Text is measured with the fixed headless metrics.
class GUIStyle {
 public:
  // The font size a style of font size 0 uses.
  static constexpr int kDefaultFontSize = 13;

  GUIStyle() = default;
  explicit GUIStyle(std::string styleName) : name(std::move(styleName)) {}

  std::string name;
  GUIStyleState normal, hover, active, focused;
  GUIStyleState onNormal, onHover, onActive, onFocused;
  RectOffset border, margin, padding, overflow;
  int fontSize = 0;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  bool richText = true;
  float fixedWidth = 0.0f;
  float fixedHeight = 0.0f;
  bool stretchWidth = false;
  bool stretchHeight = false;
  Vector2 contentOffset;

  int EffectiveFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }
  float LineHeight() const;
  // The size the content needs: its text (on one line) plus the padding, or the fixed sizes.
  Vector2 CalcSize(const GUIContent& content) const;
  // The height the content needs when wrapped at `width` (wrapping only with wordWrap).
  float CalcHeight(const GUIContent& content, float width) const;
  void CalcMinMaxWidth(const GUIContent& content, float& minWidth, float& maxWidth) const;

  static const GUIStyle& None();
};

}  // namespace engine
