/*
 * Declares the calls for GUI code that leaves positions to the layout. Each element takes the next
 * place in the innermost open group, sized from its content and style and then adjusted by its
 * options. Groups, areas and scroll views nest and must be ended in reverse order. The option
 * makers at the end build type and value pairs that the recorder reads when it sizes something.
 */
#pragma once
#include <vector>

#include "engine/imgui/GUIContent.h"
#include "engine/imgui/GUILayoutOption.h"
#include "engine/imgui/GUIStyle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// The immediate-mode GUI with automatic layout: elements stack down a vertical group (the
// screen, an area, a scroll view) or along a horizontal one. Single pass: elements take their
// natural or requested size, stretching ones the width of their vertical group.
class GUILayout {
 public:
  using Options = std::vector<GUILayoutOption>;

  static void Label(const GUIContent& content, const Options& options = {});
  static void Label(const GUIContent& content, const GUIStyle& style, const Options& options = {});
  static void Box(const GUIContent& content, const Options& options = {});
  static void Box(const GUIContent& content, const GUIStyle& style, const Options& options = {});
  static bool Button(const GUIContent& content, const Options& options = {});
  static bool Button(const GUIContent& content, const GUIStyle& style, const Options& options = {});
  static bool RepeatButton(const GUIContent& content, const Options& options = {});
  static bool RepeatButton(const GUIContent& content, const GUIStyle& style, const Options& options = {});
  static bool Toggle(bool value, const GUIContent& content, const Options& options = {});
  static bool Toggle(bool value, const GUIContent& content, const GUIStyle& style, const Options& options = {});
  // Adds to the end margin of the previous element; the next element's own margin still follows
  // the space.
  static void Space(float pixels);
  // Takes no room in a single-pass layout.
  static void FlexibleSpace() {}

  // The rectangle is relative to the enclosing area, GUI group or scroll view. An area starts its
  // own vertical flow and takes no room in the group around it.
  static void BeginArea(const Rect& screenRect);
  static void BeginArea(const Rect& screenRect, const GUIContent& content, const GUIStyle& style);
  static void EndArea();
  static void BeginHorizontal(const Options& options = {});
  static void BeginHorizontal(const GUIStyle& style, const Options& options = {});
  static void EndHorizontal();
  static void BeginVertical(const Options& options = {});
  static void BeginVertical(const GUIStyle& style, const Options& options = {});
  static void EndVertical();
  // The content size comes from the previous pass, so the first pass treats the content as empty
  // and returns a zero scroll position.
  static Vector2 BeginScrollView(Vector2 scrollPosition, const Options& options = {});
  static Vector2 BeginScrollView(Vector2 scrollPosition, const GUIStyle& horizontalScrollbar,
                                 const GUIStyle& verticalScrollbar, const Options& options = {});
  static Vector2 BeginScrollView(Vector2 scrollPosition, bool alwaysShowHorizontal, bool alwaysShowVertical,
                                 const GUIStyle& horizontalScrollbar, const GUIStyle& verticalScrollbar,
                                 const GUIStyle& background, const Options& options = {});
  static void EndScrollView();

  // Zero is a real request here; a negative value counts as no request.
  static GUILayoutOption Width(float width) { return {GUILayoutOption::Type::FixedWidth, width}; }
  static GUILayoutOption Height(float height) { return {GUILayoutOption::Type::FixedHeight, height}; }
  static GUILayoutOption MinWidth(float width) { return {GUILayoutOption::Type::MinWidth, width}; }
  // When the maximum is below the minimum, the maximum wins.
  static GUILayoutOption MaxWidth(float width) { return {GUILayoutOption::Type::MaxWidth, width}; }
  static GUILayoutOption MinHeight(float height) { return {GUILayoutOption::Type::MinHeight, height}; }
  static GUILayoutOption MaxHeight(float height) { return {GUILayoutOption::Type::MaxHeight, height}; }
  // Either value overrides the style's stretchWidth, so false keeps a stretching label at its
  // natural width. It has no effect inside a horizontal group.
  static GUILayoutOption ExpandWidth(bool expand) { return {GUILayoutOption::Type::StretchWidth, expand ? 1.0f : 0.0f}; }
  static GUILayoutOption ExpandHeight(bool expand) {
    return {GUILayoutOption::Type::StretchHeight, expand ? 1.0f : 0.0f};
  }
};

}  // namespace engine
