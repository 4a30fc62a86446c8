/*
 * Builds the default skin and finds styles by name. Default sets text colours, spacing and sizes
 * on top of the names given by the member initialisers. FindStyle goes through the built-in
 * styles, then the custom ones, and falls back to the shared None style, so callers get a usable
 * reference even for an unknown name.
 */
#include "engine/imgui/GUISkin.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The casts are needed because std::tolower is undefined for negative values other than EOF, which
// a signed char can hold. Comparing sizes first keeps std::equal from reading past the end of b.
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

void Text(GUIStyle& style, Color normal) {
  style.normal.textColor = normal;
  style.hover.textColor = normal;
  style.active.textColor = normal;
  style.focused.textColor = normal;
  style.onNormal.textColor = normal;
  style.onHover.textColor = normal;
  style.onActive.textColor = normal;
  style.onFocused.textColor = normal;
}

}  // namespace

GUISkin GUISkin::Default() {
  const Color light{0.9f, 0.9f, 0.9f, 1.0f};
  GUISkin skin;
  Text(skin.box, light);
  skin.box.padding = {4, 4, 4, 4};
  skin.box.margin = {4, 4, 4, 4};
  skin.box.alignment = TextAnchor::UpperCenter;
  Text(skin.label, light);
  skin.label.padding = {2, 2, 3, 3};
  skin.label.margin = {4, 4, 2, 2};
  skin.label.wordWrap = true;
  skin.label.stretchWidth = true;
  Text(skin.button, light);
  skin.button.padding = {6, 6, 3, 3};
  skin.button.margin = {4, 4, 4, 4};
  skin.button.alignment = TextAnchor::MiddleCenter;
  skin.button.stretchWidth = true;
  Text(skin.toggle, light);
  skin.toggle.padding = {15, 0, 3, 0};
  skin.toggle.margin = {4, 4, 4, 4};
  skin.toggle.stretchWidth = true;
  Text(skin.textField, light);
  skin.textField.padding = {3, 3, 3, 3};
  skin.textField.margin = {4, 4, 2, 2};
  skin.textField.stretchWidth = true;
  skin.textArea = skin.textField;
  // The copy above also took the name "textfield", so it is set back for FindStyle to tell the two
  // apart.
  skin.textArea.name = "textarea";
  skin.textArea.wordWrap = true;
  Text(skin.window, light);
  skin.window.padding = {8, 8, 18, 8};
  skin.window.alignment = TextAnchor::UpperCenter;
  skin.horizontalScrollbar.fixedHeight = 15;
  skin.horizontalScrollbarThumb.fixedHeight = 13;
  skin.verticalScrollbar.fixedWidth = 15;
  skin.verticalScrollbarThumb.fixedWidth = 13;
  skin.scrollView.stretchWidth = true;
  skin.scrollView.stretchHeight = true;
  return skin;
}

// The reference points into this skin or at the None style, so it must not outlive the skin or a
// change to customStyles.
const GUIStyle& GUISkin::FindStyle(const std::string& styleName) const {
  for (const GUIStyle* style : {&box, &label, &button, &toggle, &textField, &textArea, &window, &horizontalScrollbar,
                                &horizontalScrollbarThumb, &verticalScrollbar, &verticalScrollbarThumb, &scrollView}) {
    if (SameName(style->name, styleName)) return *style;
  }
  // A custom style named "Box" is not reached while the built-in one is called "box", because that
  // matches first.
  for (const GUIStyle& style : customStyles) {
    if (SameName(style.name, styleName)) return style;
  }
  Log::Warning("Unable to find style '" + styleName + "' in skin");
  return GUIStyle::None();
}

}  // namespace engine
