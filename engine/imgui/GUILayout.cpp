/*
 * Finds a place for each element and then draws it through the shared recorder. An element call
 * without a style picks one from the skin and forwards to its styled overload; that one asks
 * LayoutRect for a rectangle, which also advances the cursor of the innermost group, and hands it
 * to the same recorder method that GUI uses. Begin calls open a group for later elements to flow
 * into, and each must be closed by its own End in reverse order.
 */
#include "engine/imgui/GUILayout.h"

#include "engine/imgui/GuiService.h"

namespace engine {
namespace {

GuiRecorder& R() { return GuiService::Recorder(); }

}  // namespace

void GUILayout::Label(const GUIContent& content, const Options& options) { Label(content, R().Skin().label, options); }
void GUILayout::Label(const GUIContent& content, const GUIStyle& style, const Options& options) {
  // LayoutRect claims room each time it is called, so it is called once per element; a second call
  // would leave a gap of the element's size.
  R().Label(R().LayoutRect(content, style, options), content, style);
}
void GUILayout::Box(const GUIContent& content, const Options& options) { Box(content, R().Skin().box, options); }
void GUILayout::Box(const GUIContent& content, const GUIStyle& style, const Options& options) {
  R().Box(R().LayoutRect(content, style, options), content, style);
}
bool GUILayout::Button(const GUIContent& content, const Options& options) {
  return Button(content, R().Skin().button, options);
}
bool GUILayout::Button(const GUIContent& content, const GUIStyle& style, const Options& options) {
  return R().Button(R().LayoutRect(content, style, options), content, style, false);
}
bool GUILayout::RepeatButton(const GUIContent& content, const Options& options) {
  return RepeatButton(content, R().Skin().button, options);
}
bool GUILayout::RepeatButton(const GUIContent& content, const GUIStyle& style, const Options& options) {
  return R().Button(R().LayoutRect(content, style, options), content, style, true);
}
bool GUILayout::Toggle(bool value, const GUIContent& content, const Options& options) {
  return Toggle(value, content, R().Skin().toggle, options);
}
bool GUILayout::Toggle(bool value, const GUIContent& content, const GUIStyle& style, const Options& options) {
  // The size comes from the content and not from the value, so flipping a toggle does not shift
  // what follows.
  return R().Toggle(R().LayoutRect(content, style, options), value, content, style);
}
void GUILayout::Space(float pixels) { R().Space(pixels); }

void GUILayout::BeginArea(const Rect& screenRect) { R().BeginArea(screenRect, {}, GUIStyle::None()); }
void GUILayout::BeginArea(const Rect& screenRect, const GUIContent& content, const GUIStyle& style) {
  R().BeginArea(screenRect, content, style);
}
void GUILayout::EndArea() { R().EndArea(); }
// True lays children out along x. The empty content means no element is recorded for the group,
// which still takes room in its parent when it ends.
void GUILayout::BeginHorizontal(const Options& options) { R().BeginLayoutGroup(true, {}, GUIStyle::None(), options); }
void GUILayout::BeginHorizontal(const GUIStyle& style, const Options& options) {
  R().BeginLayoutGroup(true, {}, style, options);
}
void GUILayout::EndHorizontal() { R().EndLayoutGroup(true); }
void GUILayout::BeginVertical(const Options& options) { R().BeginLayoutGroup(false, {}, GUIStyle::None(), options); }
void GUILayout::BeginVertical(const GUIStyle& style, const Options& options) {
  R().BeginLayoutGroup(false, {}, style, options);
}
void GUILayout::EndVertical() { R().EndLayoutGroup(false); }

Vector2 GUILayout::BeginScrollView(Vector2 scrollPosition, const Options& options) {
  GUISkin& skin = R().Skin();
  return R().BeginLayoutScrollView(scrollPosition, false, false, skin.horizontalScrollbar, skin.verticalScrollbar,
                                   skin.scrollView, options);
}
Vector2 GUILayout::BeginScrollView(Vector2 scrollPosition, const GUIStyle& horizontalScrollbar,
                                   const GUIStyle& verticalScrollbar, const Options& options) {
  // The background style gives the view's margin and padding; this overload takes the skin's.
  return R().BeginLayoutScrollView(scrollPosition, false, false, horizontalScrollbar, verticalScrollbar,
                                   R().Skin().scrollView, options);
}
Vector2 GUILayout::BeginScrollView(Vector2 scrollPosition, bool alwaysShowHorizontal, bool alwaysShowVertical,
                                   const GUIStyle& horizontalScrollbar, const GUIStyle& verticalScrollbar,
                                   const GUIStyle& background, const Options& options) {
  return R().BeginLayoutScrollView(scrollPosition, alwaysShowHorizontal, alwaysShowVertical, horizontalScrollbar,
                                   verticalScrollbar, background, options);
}
// Closes the layout group as well as the clip and stores the content size for the next pass, which
// GUI::EndScrollView does not do.
void GUILayout::EndScrollView() { R().EndLayoutScrollView(); }

}  // namespace engine
