/*
 * Forwards the static calls made by GUI code to the shared recorder, which keeps the skin, the
 * colours, the enabled and changed flags and the stack of open groups. Overloads without a style
 * take it from the current skin, so a skin change shows in the next element drawn. Each Begin
 * pushes an origin and a clip that the matching End pops, so pairs must nest.
 */
#include "engine/imgui/GUI.h"

#include "engine/imgui/GuiService.h"

namespace engine {
namespace {

GuiRecorder& R() { return GuiService::Recorder(); }

}  // namespace

void GUI::Label(const Rect& rect, const GUIContent& content) { R().Label(rect, content, R().Skin().label); }
void GUI::Label(const Rect& rect, const GUIContent& content, const GUIStyle& style) { R().Label(rect, content, style); }
void GUI::Box(const Rect& rect, const GUIContent& content) { R().Box(rect, content, R().Skin().box); }
void GUI::Box(const Rect& rect, const GUIContent& content, const GUIStyle& style) { R().Box(rect, content, style); }
// The last argument marks a repeat button. It changes the recorded kind, while how many passes a
// press lasts is set by the request that the recorder holds.
bool GUI::Button(const Rect& rect, const GUIContent& content) { return R().Button(rect, content, R().Skin().button, false); }
bool GUI::Button(const Rect& rect, const GUIContent& content, const GUIStyle& style) {
  return R().Button(rect, content, style, false);
}
bool GUI::RepeatButton(const Rect& rect, const GUIContent& content) {
  return R().Button(rect, content, R().Skin().button, true);
}
bool GUI::RepeatButton(const Rect& rect, const GUIContent& content, const GUIStyle& style) {
  return R().Button(rect, content, style, true);
}
// Returns the value to keep: the opposite of the one passed in when pressed, otherwise the same
// one.
bool GUI::Toggle(const Rect& rect, bool value, const GUIContent& content) {
  return R().Toggle(rect, value, content, R().Skin().toggle);
}
bool GUI::Toggle(const Rect& rect, bool value, const GUIContent& content, const GUIStyle& style) {
  return R().Toggle(rect, value, content, style);
}

// Empty content with the None style opens a group that moves and clips its children without
// recording an element.
void GUI::BeginGroup(const Rect& rect) { R().BeginGroup(rect, {}, GUIStyle::None()); }
void GUI::BeginGroup(const Rect& rect, const GUIContent& content, const GUIStyle& style) {
  R().BeginGroup(rect, content, style);
}
void GUI::EndGroup() { R().EndGroup(); }

Vector2 GUI::BeginScrollView(const Rect& position, Vector2 scrollPosition, const Rect& viewRect,
                             bool alwaysShowHorizontal, bool alwaysShowVertical) {
  return R().BeginScrollView(position, scrollPosition, viewRect, alwaysShowHorizontal, alwaysShowVertical,
                             R().Skin().horizontalScrollbar, R().Skin().verticalScrollbar);
}
// Passes false for both flags, so a bar counts as shown just when the content exceeds the view in
// that direction.
Vector2 GUI::BeginScrollView(const Rect& position, Vector2 scrollPosition, const Rect& viewRect,
                             const GUIStyle& horizontalScrollbar, const GUIStyle& verticalScrollbar) {
  return R().BeginScrollView(position, scrollPosition, viewRect, false, false, horizontalScrollbar, verticalScrollbar);
}
void GUI::EndScrollView() { R().EndScrollView(); }

GUISkin& GUI::Skin() { return R().Skin(); }
void GUI::SetSkin(const GUISkin& skin) { R().Skin() = skin; }
bool GUI::Enabled() { return R().enabled; }
void GUI::SetEnabled(bool enabled) { R().enabled = enabled; }
bool GUI::Changed() { return R().changed; }
void GUI::SetChanged(bool changed) { R().changed = changed; }
Color GUI::GetColor() { return R().color; }
void GUI::SetColor(Color color) { R().color = color; }
Color GUI::BackgroundColor() { return R().backgroundColor; }
void GUI::SetBackgroundColor(Color color) { R().backgroundColor = color; }
Color GUI::ContentColor() { return R().contentColor; }
void GUI::SetContentColor(Color color) { R().contentColor = color; }

}  // namespace engine
