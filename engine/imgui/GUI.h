/*
 * Offers static drawing calls that share one hidden state: the skin, tints, enabled and changed
 * flags, and the open groups. Rectangles are relative to the innermost open group or scroll view.
 * Calls take effect in order, so a setter affects the elements after it, and the flags and tints
 * return to their defaults for each behaviour's pass.
 */
#pragma once
#include "engine/imgui/GUIContent.h"
#include "engine/imgui/GUISkin.h"
#include "engine/imgui/GUIStyle.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// The immediate-mode GUI with explicit rectangles (pixels from the screen's top left), for
// OnGUI. Buttons answer true only for a press the driver asked for (see GuiRecorder).
class GUI {
 public:
  static void Label(const Rect& rect, const GUIContent& content);
  static void Label(const Rect& rect, const GUIContent& content, const GUIStyle& style);
  static void Box(const Rect& rect, const GUIContent& content);
  static void Box(const Rect& rect, const GUIContent& content, const GUIStyle& style);
  static bool Button(const Rect& rect, const GUIContent& content);
  static bool Button(const Rect& rect, const GUIContent& content, const GUIStyle& style);
  static bool RepeatButton(const Rect& rect, const GUIContent& content);
  static bool RepeatButton(const Rect& rect, const GUIContent& content, const GUIStyle& style);
  static bool Toggle(const Rect& rect, bool value, const GUIContent& content);
  static bool Toggle(const Rect& rect, bool value, const GUIContent& content, const GUIStyle& style);

  static void BeginGroup(const Rect& rect);
  static void BeginGroup(const Rect& rect, const GUIContent& content, const GUIStyle& style);
  static void EndGroup();
  // Returns the scroll position clamped to the content. Keep it and pass it in again next time,
  // since the recorder does not store it.
  static Vector2 BeginScrollView(const Rect& position, Vector2 scrollPosition, const Rect& viewRect,
                                 bool alwaysShowHorizontal = false, bool alwaysShowVertical = false);
  static Vector2 BeginScrollView(const Rect& position, Vector2 scrollPosition, const Rect& viewRect,
                                 const GUIStyle& horizontalScrollbar, const GUIStyle& verticalScrollbar);
  static void EndScrollView();

  // The skin in use; changes to it last for the run.
  static GUISkin& Skin();
  // Copies the skin over the current one, so later edits to the argument have no effect.
  static void SetSkin(const GUISkin& skin);
  static bool Enabled();
  static void SetEnabled(bool enabled);
  // True once a button or toggle has been pressed, until it is set back or the next behaviour
  // starts.
  static bool Changed();
  static void SetChanged(bool changed);
  static Color GetColor();
  static void SetColor(Color color);
  static Color BackgroundColor();
  static void SetBackgroundColor(Color color);
  static Color ContentColor();
  static void SetContentColor(Color color);
};

}  // namespace engine
