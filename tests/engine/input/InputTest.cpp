/*
 * Feeds a scripted device with touches, keys, mouse events and text scripts, and checks what Input
 * reports frame by frame. A test queues events on the device, Frame steps the host once, and the
 * touches of that frame are compared with the expected ones. The host runs at a fixed 50 frames a
 * second, so times in the expectations are multiples of 0.02 s. Many checks depend on the frames
 * before them, so steps and table rows can't be reordered freely. The script tests also cover text
 * that must be refused as a whole.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"
#include "support/MathExpect.h"

using namespace engine;
using engine::testing::Near;

namespace {

class InputFrames : public ::testing::Test {
 protected:
  // The device must be in place before the first step, or the queued events would have no way into
  // Input.
  void SetUp() override { Input::SetDevice(device); }

  HeadlessHost host{{}, 50.0};  // 0.02 s frames
  std::shared_ptr<ScriptedInputDevice> device = std::make_shared<ScriptedInputDevice>();

  // Steps first and returns the touches after it, so events queued before the call show up in its
  // result. Each call moves the clock on by 0.02 s, even when the result is ignored.
  const std::vector<Touch>& Frame() {
    host.StepFrames(1);
    return Input::Touches();
  }
};

struct Expected {
  int fingerId;
  TouchPhase phase;
  Vector2 position;
  Vector2 delta;
  // Time since the finger last went down or moved, not since the last frame. In the first test a
  // finger down, held for one frame and then moved reports 0.04, while a move in the very next
  // frame reports 0.02.
  float deltaTime;
};

void ExpectTouches(const std::vector<Touch>& actual, const std::vector<Expected>& expected) {
  // A wrong count ends only this helper, which keeps the loop below from indexing past the end;
  // the calling test goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(actual[i].fingerId, expected[i].fingerId);
    EXPECT_EQ(actual[i].phase, expected[i].phase);
    EXPECT_TRUE(Near(actual[i].position, expected[i].position));
    EXPECT_TRUE(Near(actual[i].deltaPosition, expected[i].delta));
    EXPECT_NEAR(actual[i].deltaTime, expected[i].deltaTime, 1e-5f);
  }
}

TEST_F(InputFrames, AFingerGoesThroughItsPhases) {
  struct Step {
    const char* name;
    std::function<void(ScriptedInputDevice&)> act;
    std::vector<Expected> touches;
  } steps[] = {
      {"down", [](auto& d) { d.TouchDown(3, {100, 200}); }, {{3, TouchPhase::Began, {100, 200}, {0, 0}, 0}}},
      {"hold", [](auto&) {}, {{3, TouchPhase::Stationary, {100, 200}, {0, 0}, 0.02f}}},
      {"move", [](auto& d) { d.TouchMove(3, {110, 195}); }, {{3, TouchPhase::Moved, {110, 195}, {10, -5}, 0.04f}}},
      {"two moves in a frame",
       [](auto& d) {
         // Moves within one frame are merged: from 110,195 to 130,190 is reported as a single
         // delta of 20,-5.
         d.TouchMove(3, {120, 195});
         d.TouchMove(3, {130, 190});
       },
       {{3, TouchPhase::Moved, {130, 190}, {20, -5}, 0.02f}}},
      {"move to the same place", [](auto& d) { d.TouchMove(3, {130, 190}); },
       {{3, TouchPhase::Stationary, {130, 190}, {0, 0}, 0.02f}}},
      {"up", [](auto& d) { d.TouchUp(3); }, {{3, TouchPhase::Ended, {130, 190}, {0, 0}, 0.04f}}},
      {"gone", [](auto&) {}, {}},
  };
  // The rows follow one finger through its life, so each one relies on the state left by the row
  // before.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.act(*device);
    ExpectTouches(Frame(), s.touches);
    EXPECT_EQ(Input::TouchCount(), static_cast<int>(s.touches.size()));
  }
}

TEST_F(InputFrames, PressAndReleaseReportedTogetherSpanTwoFrames) {
  // The press and release are queued before the same frame. The release is held back to the next
  // one, so code that looks once per frame sees both.
  device->Tap({50, 60}, 1);
  device->KeyPress(KeyCode::Space);
  device->MouseDown(1);
  device->MouseUp(1);
  ExpectTouches(Frame(), {{1, TouchPhase::Began, {50, 60}, {0, 0}, 0}});
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  ExpectTouches(Frame(), {{1, TouchPhase::Ended, {50, 60}, {0, 0}, 0.02f}});
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(1));
  ExpectTouches(Frame(), {});
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputFrames, FingersKeepTheOrderTheyWentDownAndCancelEndsOne) {
  device->TouchDown(7, {1, 1});
  Frame();
  device->TouchDown(2, {5, 5});
  device->TouchMove(7, {2, 1});
  ExpectTouches(Frame(), {{7, TouchPhase::Moved, {2, 1}, {1, 0}, 0.02f}, {2, TouchPhase::Began, {5, 5}, {0, 0}, 0}});
  device->TouchCancel(7);
  // A cancelled finger is reported for one last frame, then drops out and the other one moves up
  // to index 0.
  ExpectTouches(Frame(), {{7, TouchPhase::Canceled, {2, 1}, {0, 0}, 0.02f}, {2, TouchPhase::Stationary, {5, 5}, {0, 0}, 0.02f}});
  ExpectTouches(Frame(), {{2, TouchPhase::Stationary, {5, 5}, {0, 0}, 0.04f}});
}

TEST_F(InputFrames, WithoutMultiTouchOnlyTheFirstFingerCounts) {
  Input::SetMultiTouchEnabled(false);
  device->TouchDown(0, {1, 1});
  device->TouchDown(1, {9, 9});
  ASSERT_EQ(Frame().size(), 1u);
  device->TouchMove(1, {8, 8});
  device->TouchUp(0);
  // Lifting the first finger does not promote the second, whose moves remain unseen until it lifts
  // and goes down again.
  ExpectTouches(Frame(), {{0, TouchPhase::Ended, {1, 1}, {0, 0}, 0.02f}});
  device->TouchUp(1);
  EXPECT_TRUE(Frame().empty());
  device->TouchDown(1, {4, 4});
  ExpectTouches(Frame(), {{1, TouchPhase::Began, {4, 4}, {0, 0}, 0}});
}

TEST_F(InputFrames, QuickTapsNearEachOtherCountUp) {
  // Each row continues the count of the one before. "far away" is 300 units from the last tap and
  // restarts at 1; "too late" is at the same spot but 40 frames, or 0.8 s, later.
  struct Case {
    const char* name;
    Vector2 at;
    int framesBefore;
    int tapCount;
  } cases[] = {
      {"first", {100, 100}, 0, 1},
      {"soon and near", {110, 95}, 5, 2},
      {"third", {100, 100}, 5, 3},
      {"far away", {400, 100}, 5, 1},
      {"too late", {400, 100}, 40, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.StepFrames(c.framesBefore);
    device->Tap(c.at);
    ASSERT_EQ(Frame().size(), 1u);
    EXPECT_EQ(Input::GetTouch(0).tapCount, c.tapCount);
    // Uses up the frame in which the tap ends, so the next row starts with no finger down.
    Frame();
  }
}

TEST_F(InputFrames, DragMovesTheFingerOneStepPerFrame) {
  device->TouchDown(0, {0, 0});
  Frame();
  // 0.1 s at 0.02 s a frame makes five steps of 100 / 5 = 20 units.
  device->Drag(0, {100, 0}, 0.1);
  // The slide starts on this frame's clock, so no distance has been covered yet.
  EXPECT_EQ(Frame()[0].phase, TouchPhase::Stationary);
  for (float x : {20.0f, 40.0f, 60.0f, 80.0f, 100.0f}) {
    // The first step comes after a resting frame: 0.04 s since the last change.
    ExpectTouches(Frame(), {{0, TouchPhase::Moved, {x, 0}, {20, 0}, x == 20.0f ? 0.04f : 0.02f}});
  }
  EXPECT_EQ(Frame()[0].phase, TouchPhase::Stationary);
  EXPECT_TRUE(device->Idle());
}

TEST_F(InputFrames, ScriptsRunOnTheRunsClock) {
  std::string error;
  ASSERT_TRUE(device->LoadScript(R"(
      # press, wait, slide and lift
      down 0 10 20
      wait 0.05
      move 0 15 20
      drag 0 35 20 0.04   # ends at 0.09
      up 0
      at 0.2
      key RightAlt
      mousemove 3 4
      mousedown
  )", error)) << error;
  ExpectTouches(Frame(), {{0, TouchPhase::Began, {10, 20}, {0, 0}, 0}});          // t 0.02
  ExpectTouches(Frame(), {{0, TouchPhase::Stationary, {10, 20}, {0, 0}, 0.02f}});  // 0.04
  // The move to 15 falls due at 0.05 and the slide of 20 units runs from there to 0.09. At 0.06 a
  // quarter is done, 15 + 5 = 20; at 0.08 three quarters, 15 + 15 = 30.
  ExpectTouches(Frame(), {{0, TouchPhase::Moved, {20, 20}, {10, 0}, 0.04f}});      // 0.06: move, then a quarter slide
  ExpectTouches(Frame(), {{0, TouchPhase::Moved, {30, 20}, {10, 0}, 0.02f}});      // 0.08
  // The slide and the lift both fall due at 0.09, so one frame carries the last 5 units and the
  // end.
  ExpectTouches(Frame(), {{0, TouchPhase::Ended, {35, 20}, {5, 0}, 0.02f}});       // 0.10
  // Stops at 0.18, one frame short of the time given by "at 0.2".
  host.StepFrames(4);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::RightAlt));
  host.StepFrames(1);  // 0.20
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::RightAlt));
  // No button number was given in the script, which means button 0.
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Near(Input::MousePosition(), {3, 4, 0}));
  EXPECT_TRUE(Input::MousePresent());
}

TEST_F(InputFrames, BadScriptsNameTheLineAndScheduleNothing) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"down 0 10", "input script line 1: expected 'down <finger> <x> <y>'"},
      {"down 0 1 2\n\njump 3", "input script line 3: unknown command 'jump'"},
      {"key Hyper", "input script line 1: expected 'key <key name>'"},
      {"wait 1\nat 0.5", "input script line 2: expected 'at <seconds>' no earlier than the lines before"},
      {"drag 0 1 2 -1", "input script line 1: expected 'drag <finger> <x> <y> <seconds>'"},
      // Numbers out of a finger's or a button's range, and ones that are no number at all.
      {"down 1e10 1 2", "input script line 1: expected 'down <finger> <x> <y>'"},
      {"tap 1 2 -1e10", "input script line 1: expected 'tap <x> <y> [<finger>]'"},
      {"cancel 2000000", "input script line 1: expected 'cancel <finger>'"},
      {"mousedown 1e300", "input script line 1: expected 'mousedown [<button>]'"},
      {"move 0 nan 1", "input script line 1: expected 'move <finger> <x> <y>'"},
      {"mousemove 1 1e300", "input script line 1: expected 'mousemove <x> <y>'"},
      {"wait inf", "input script line 1: expected 'wait <seconds>'"},
      {"at nan", "input script line 1: expected 'at <seconds>' no earlier than the lines before"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(device->LoadScript(c.text, error));
    EXPECT_EQ(error, c.error);
    // Also holds for the rows whose first line is valid: nothing is queued unless the whole text
    // parses.
    EXPECT_TRUE(device->Idle());
  }
}

// The device reads the one script grammar, but plays only what a device can: a step that needs the
// game running (a wait on it, a check, a UI aim) is refused, and nothing is scheduled.
TEST_F(InputFrames, ScriptStepsThatNeedTheGameAreRefused) {
  // Each text opens with a good tap, so an idle device afterwards shows that the good line was
  // dropped as well.
  for (const char* text : {"tap 1 2\nwait scene Farm", "tap 1 2\nexpect log ready", "tap 1 2\nclick Canvas/OK"}) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(device->LoadScript(text, error));
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    EXPECT_EQ(error.rfind("input script line 2: '", 0), 0u) << error;
    EXPECT_NE(error.find("needs a running game (farm run --script)"), std::string::npos) << error;
    EXPECT_TRUE(device->Idle());
  }
}

TEST_F(InputFrames, BackArrivesAsEscape) {
  device->Back();
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::AnyKeyDown());
  // Back queues a press and a release together, so the key comes up one frame later.
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputFrames, TheFirstTouchActsAsTheMouseUnlessTurnedOff) {
  device->TouchDown(4, {30, 40});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_TRUE(Near(Input::MousePosition(), {30, 40, 0}));
  Input::SetSimulateMouseWithTouches(false);
  // Takes effect without another frame, though the finger is still down.
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::MousePresent());
}

// The engine creates the component, so it reports through a global. The test clears it first,
// because it outlives a single test.
std::vector<int> g_seenCounts;

class TouchReader : public Component {
  ENGINE_TYPE(TouchReader, Component)
 public:
  void Update() override { g_seenCounts.push_back(Input::TouchCount()); }
};

TEST_F(InputFrames, UpdateSeesTheTouchesOfItsOwnFrame) {
  g_seenCounts.clear();
  SceneObject::Create("reader")->AddComponent<TouchReader>();
  device->Tap({1, 1});
  host.StepFrames(3);
  // The tap spans two frames, began and ended, and is gone in the third.
  EXPECT_EQ(g_seenCounts, (std::vector<int>{1, 1, 0}));
  test::LogCapture log;
  // An index out of range still gives back a touch, with finger 0, besides logging the error.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_TRUE(log.Contains("Input.GetTouch: index 0 is out of range"));
}

TEST(KeyCodes, NamesParseIgnoringCase) {
  struct Case {
    const char* name;
    KeyCode key;
  } cases[] = {{"Escape", KeyCode::Escape}, {"escape", KeyCode::Escape}, {"RightAlt", KeyCode::RightAlt},
               {"a", KeyCode::A},           {"Alpha7", KeyCode::Alpha7}, {"F12", KeyCode::F12},
               {"UpArrow", KeyCode::UpArrow}};
  for (const Case& c : cases) {
    KeyCode key = KeyCode::None;
    EXPECT_TRUE(ParseKeyCode(c.name, key)) << c.name;
    EXPECT_EQ(key, c.key) << c.name;
    // The name made from the key must parse back to the same key, whatever case the table used.
    EXPECT_TRUE(ParseKeyCode(KeyCodeName(c.key), key));
    EXPECT_EQ(key, c.key);
  }
  KeyCode key = KeyCode::None;
  EXPECT_FALSE(ParseKeyCode("Hyper", key));
}

}  // namespace
