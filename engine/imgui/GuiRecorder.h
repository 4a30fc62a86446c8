#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/imgui/GUILayoutOption.h"
#include "engine/imgui/GUISkin.h"
#include "engine/imgui/GuiElement.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

// Records one immediate-mode GUI pass: every element drawn, where, with what text and style,
// and answers the calls as the GUI would. Nothing reacts to real input: a button is pressed
// only when the driver asked for a press of that label before the pass.
//
// Layout is single pass: an element takes its natural (or fixed) size, a stretching element
// takes the width of its vertical group, and flexible space takes nothing.
class GuiRecorder {
 public:
  GuiRecorder();

  void BeginPass(Vector2 screenSize);
  void EndPass();
  bool InPass() const { return inPass_; }
  // Each behaviour's calls start from the screen's top left with a fresh layout.
  void BeginOwner(int owner);
  void EndOwner();

  // Rectangles relative to the current group or scroll view.
  void Label(const Rect& rect, const GUIContent& content, const GUIStyle& style);
  void Box(const Rect& rect, const GUIContent& content, const GUIStyle& style);
  bool Button(const Rect& rect, const GUIContent& content, const GUIStyle& style, bool repeat);
  bool Toggle(const Rect& rect, bool value, const GUIContent& content, const GUIStyle& style);
  void BeginGroup(const Rect& rect, const GUIContent& content, const GUIStyle& style);
  void EndGroup();
  Vector2 BeginScrollView(const Rect& position, Vector2 scroll, const Rect& view, bool alwaysHorizontal,
                          bool alwaysVertical, const GUIStyle& horizontalBar, const GUIStyle& verticalBar);
  void EndScrollView();

  // Automatic layout.
  void BeginArea(const Rect& rect, const GUIContent& content, const GUIStyle& style);
  void EndArea();
  void BeginLayoutGroup(bool horizontal, const GUIContent& content, const GUIStyle& style,
                        const std::vector<GUILayoutOption>& options);
  void EndLayoutGroup(bool horizontal);
  Rect LayoutRect(const GUIContent& content, const GUIStyle& style, const std::vector<GUILayoutOption>& options);
  void Space(float pixels);
  Vector2 BeginLayoutScrollView(Vector2 scroll, bool alwaysHorizontal, bool alwaysVertical,
                                const GUIStyle& horizontalBar, const GUIStyle& verticalBar,
                                const GUIStyle& background, const std::vector<GUILayoutOption>& options);
  void EndLayoutScrollView();

  // GUI state, as GUI code reads and writes it.
  bool enabled = true;
  bool changed = false;
  Color color = Color::White();
  Color backgroundColor = Color::White();
  Color contentColor = Color::White();
  GUISkin& Skin() { return skin_; }

  // Presses for the next pass: the first enabled button (or toggle) with the label answers
  // true, a repeat button for `passes` passes in a row.
  void Press(const std::string& label, int passes = 1);
  // Whether the label's press was taken in the last pass.
  bool WasPressed(const std::string& label) const;
  const std::vector<GuiElement>& LastPass() const { return lastPass_; }
  int PassCount() const { return passCount_; }

 private:
  struct Clip {
    Vector2 origin;  // screen position of the space's (0, 0)
    Rect clip;       // screen rectangle outside which nothing shows
  };
  struct Group {
    bool horizontal = false;
    Rect inner;       // in the space of the clip current when it began
    float cursor = 0.0f;
    float extent = 0.0f;  // the widest (or highest) element across the group
    float lastMargin = 0.0f;
    bool any = false;
    RectOffset margin;
    RectOffset padding;
    Vector2 origin;   // its outer top left
    Vector2 outer;    // the requested outer size; 0 where it grows with its content
    bool isArea = false;
    bool isScroll = false;
    std::pair<int, int> scrollKey;
  };
  struct Request {
    std::string label;
    int remaining = 1;
    bool takenThisPass = false;
  };

  GuiElement Record(GuiElement::Kind kind, const Rect& rect, const GUIContent& content, const GUIStyle& style,
                    bool on = false);
  bool TakePress(const std::string& label);
  Rect Place(Vector2 size, const RectOffset& margin);
  Rect ScreenRect(const Rect& local) const;
  void ResetOwnerState();

  GUISkin skin_;
  bool inPass_ = false;
  Vector2 screen_;
  int owner_ = 0;
  std::vector<Clip> clips_;
  std::vector<Group> groups_;
  std::vector<GuiElement> pass_;
  std::vector<GuiElement> lastPass_;
  std::vector<Request> requests_;
  std::vector<std::string> takenLastPass_;
  std::map<std::pair<int, int>, Vector2> contentSizes_;  // by owner and scroll view number
  int scrollCount_ = 0;
  int passCount_ = 0;
};

}  // namespace engine
