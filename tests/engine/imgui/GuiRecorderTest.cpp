/*
 * Drives immediate-mode GUI code without a display. Overlay runs the drawing function a test gives
 * it once per frame, the recorder keeps the elements of the last pass, and the test reads them
 * back by their text. Presses are queued on the recorder before a step and answered by the
 * matching control during the next pass, so the order is press, step, check. Layout, scrolling and
 * text size are checked against numbers worked out by hand.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/imgui/GUI.h"
#include "engine/imgui/GUILayout.h"
#include "engine/imgui/GuiBehaviour.h"
#include "engine/imgui/GuiService.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Runs whatever the test gives it as its GUI pass.
class Overlay : public GuiBehaviour {
  ENGINE_TYPE(Overlay, GuiBehaviour)
 public:
  std::function<void()> draw;
  int passes = 0;
  void OnGUI() override {
    ++passes;
    // Until a test sets a function the pass is counted but draws nothing.
    if (draw) draw();
  }
};

// Returns the first element with exactly this text, or null. The result points into the recorder's
// list for the last pass, so look it up again after stepping frames.
const GuiElement* Find(const std::string& text) {
  for (const GuiElement& e : GuiService::Recorder().LastPass()) {
    if (e.text == text) return &e;
  }
  return nullptr;
}

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.width, expected.width);
  EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// The host is a member, so it is built before the constructor body runs and the engine is up when
// the overlay is created there.
struct GuiPasses : ::testing::Test {
  GuiPasses() {
    Screen::SetSize(1280, 800);
    overlay = SceneObject::Create("Overlay")->AddComponent<Overlay>();
  }
  HeadlessHost host;
  Overlay* overlay = nullptr;
};

TEST_F(GuiPasses, OnePassPerFrameAndButtonsAnswerOnlyTheDriversPresses) {
  int hides = 0;
  bool show = true;
  overlay->draw = [&] {
    if (GUI::Button({10, 10, 75, 20}, "Hide")) ++hides;
    GUI::SetEnabled(false);
    if (GUI::Button({95, 10, 75, 20}, "Clear")) ADD_FAILURE() << "a disabled button was pressed";
    GUI::SetEnabled(true);
    // Toggle returns the new state, which has to be stored and passed in again on the next pass;
    // the control itself keeps nothing here.
    show = GUI::Toggle({10, 40, 100, 20}, show, "Show");
  };
  host.StepFrames(3);
  EXPECT_EQ(overlay->passes, 3);
  EXPECT_EQ(hides, 0);

  GuiRecorder& recorder = GuiService::Recorder();
  recorder.Press("Hide");
  host.StepFrames(2);
  EXPECT_EQ(hides, 1);  // once, in the next pass only
  // The second of the two frames is the last pass, and by then the press has been used up.
  EXPECT_TRUE(Find("Hide") && !Find("Hide")->pressed);

  recorder.Press("Clear");
  host.StepFrames(1);
  // The button was drawn disabled, so the queued press is not answered.
  EXPECT_FALSE(recorder.WasPressed("Clear"));
  EXPECT_FALSE(Find("Clear")->enabled);

  recorder.Press("Show");
  host.StepFrames(1);
  EXPECT_TRUE(recorder.WasPressed("Show"));
  EXPECT_FALSE(show);
  EXPECT_FALSE(Find("Show")->on);

  recorder.Press("Nothing by that name");
  host.StepFrames(1);
  EXPECT_FALSE(recorder.WasPressed("Nothing by that name"));

  overlay->SetEnabled(false);
  host.StepFrames(1);
  // The earlier steps add up to 3 + 2 + 1 + 1 + 1 = 8; the frame after disabling adds no pass and
  // leaves no elements.
  EXPECT_EQ(overlay->passes, 8);
  EXPECT_TRUE(recorder.LastPass().empty());
}

TEST_F(GuiPasses, RepeatButtonsAnswerForEveryPassTheyAreHeld) {
  float scroll = 0;
  overlay->draw = [&] {
    if (GUI::RepeatButton({0, 0, 50, 20}, "Down")) scroll += 13;
  };
  // Held for 3 passes out of the 5 stepped, so the scroll grows by 3 * 13 = 39.
  GuiService::Recorder().Press("Down", 3);
  host.StepFrames(5);
  EXPECT_FLOAT_EQ(scroll, 39.0f);
}

TEST_F(GuiPasses, StyleCopiesLeaveTheSkinAloneAndMeasureText) {
  overlay->draw = [&] {
    // A copy by value: changing it must not alter the skin, which "Plain" uses right after.
    GUIStyle green = GUI::Skin().button;
    green.normal.textColor = Color::Green();
    green.fontSize = 30;
    GUI::Button({0, 0, 100, 40}, "Collapse", green);
    GUI::Button({0, 50, 100, 40}, "Plain");
  };
  host.StepFrames(1);
  EXPECT_EQ(Find("Collapse")->textColor, Color::Green());
  EXPECT_EQ(Find("Collapse")->fontSize, 30);
  EXPECT_EQ(Find("Plain")->fontSize, GUIStyle::kDefaultFontSize);
  EXPECT_NE(Find("Plain")->textColor, Color::Green());

  GUIStyle style;
  style.fontSize = 20;
  style.padding = {10, 10, 2, 2};
  // The 11 characters take 10 each at font size 20, plus 20 of side padding; the height is one
  // line of 20 plus 4.
  EXPECT_EQ(style.CalcSize("Auto Scroll"), Vector2(11 * 10 + 20, 20 + 4));
  style.wordWrap = true;
  // A width of 80 less 20 of padding leaves 60, or six characters. "Auto" and "Scroll" therefore
  // take a line each: 2 * 20 + 4 = 44.
  EXPECT_FLOAT_EQ(style.CalcHeight("Auto Scroll", 80), 2 * 20 + 4);  // wraps in 60
  style.fixedHeight = 33;
  // The fixed height replaces the 24 that font and padding would give.
  EXPECT_EQ(style.CalcSize("x").y, 33.0f);
}

TEST_F(GuiPasses, AreasAndRowsLayOutElementsInOrder) {
  overlay->draw = [&] {
    GUIStyle tight = GUI::Skin().button;
    // With no margins, the buttons' positions depend only on the area's padding and the explicit
    // space.
    tight.margin = {0, 0, 0, 0};
    GUILayout::BeginArea({10, 600, 1260, 150}, "", GUI::Skin().box);
    GUILayout::BeginHorizontal();
    GUILayout::Button("Hide", tight, {GUILayout::Width(75), GUILayout::Height(20)});
    GUILayout::Space(10);
    GUILayout::Button("Clear", tight, {GUILayout::Width(75), GUILayout::Height(20)});
    GUILayout::EndHorizontal();
    GUILayout::Label("below", {GUILayout::Height(15)});
    GUILayout::EndArea();
  };
  host.StepFrames(1);
  // The box's padding of 4 puts the row at 14,604; the space keeps the buttons 10 apart.
  ExpectRect(Find("Hide")->rect, {14, 604, 75, 20});
  ExpectRect(Find("Clear")->rect, {14 + 75 + 10, 604, 75, 20});
  // The label stretches across the area below the row, after its top margin.
  ExpectRect(Find("below")->rect, {14 + 4, 604 + 20 + 2, 1260 - 8 - 8, 15});
}

TEST_F(GuiPasses, ScrollViewsClampToLastPassContentAndClipWhatIsOutside) {
  Vector2 scroll{0, 0};
  overlay->draw = [&] {
    GUILayout::BeginArea({0, 0, 200, 100});
    // The returned position must be stored and passed back, since that is how the clamped value
    // reaches the next pass.
    scroll = GUILayout::BeginScrollView(scroll, GUIStyle::None(), GUIStyle::None());
    for (int i = 0; i < 10; ++i) {
      GUIStyle line;
      line.fixedHeight = 20;
      GUILayout::Label("line " + std::to_string(i), line);
    }
    GUILayout::EndScrollView();
    GUILayout::EndArea();
  };
  // The content size is known only after a full pass, so a second one lets the view work with it.
  host.StepFrames(2);
  EXPECT_TRUE(Find("line 0")->visible);
  EXPECT_FALSE(Find("line 6")->visible);
  // Scrolled to the bottom (as far as anything can scroll): 200 of content in a view of 100.
  scroll.y = std::numeric_limits<float>::max();
  host.StepFrames(1);
  // The limit is the content less the view: 200 - 100.
  EXPECT_FLOAT_EQ(scroll.y, 100.0f);
  EXPECT_FALSE(Find("line 0")->visible);
  EXPECT_TRUE(Find("line 9")->visible);
  EXPECT_FLOAT_EQ(Find("line 9")->rect.y, 9 * 20 - 100.0f);
}

TEST_F(GuiPasses, CallsOutsideAPassAndUnbalancedGroupsAreReported) {
  test::LogCapture log;
  EXPECT_FALSE(GUI::Button({0, 0, 10, 10}, "x"));
  EXPECT_TRUE(log.Contains("only be called during a GUI pass"));
  // Leaves the area open on purpose; the pass reports it when it ends.
  overlay->draw = [] { GUILayout::BeginArea({0, 0, 10, 10}); };
  host.StepFrames(1);
  EXPECT_TRUE(log.Contains("not ended"));
  overlay->draw = [] { GUI::Label({0, 0, 10, 10}, "fine"); };
  host.StepFrames(1);
  ExpectRect(Find("fine")->rect, {0, 0, 10, 10});  // the next pass starts clean
}

}  // namespace
