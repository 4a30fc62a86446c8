/*
 * Scripts fingers, mouse and keys on a fake device inside a headless host, steps frames, and
 * compares the touch list that QZInput builds from them. The list is built when it is read, so a
 * frame nobody reads leaves a trace in later phases and deltas; most tests read every frame
 * through the fixture and a few skip reads on purpose. The platform string given to the host
 * decides which sources are read: fingers, the mouse, or both. Fake touches, queued by hand or by
 * the keyboard simulator, join the same list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "toolkit/input/QZInput.h"
#include "toolkit/input/QZKeyboardTouchSimulator.h"
#include "support/LogCapture.h"
#include "support/MathExpect.h"

using namespace engine;
using namespace QZCommon;
using engine::testing::Near;

namespace {

// The "platform" setting is what separates the fixtures below: "Android", "LinuxEditor" and
// "LinuxPlayer" each lead to a different mix of fingers and mouse. It has to be in the config
// before the host is built from it.
engine::WorldConfig OnPlatform(const std::string& platform) {
  engine::WorldConfig config;
  config.settings["platform"] = platform;
  return config;
}

struct Entry {
  int fingerId;
  TouchPhase phase;
  Vector2 position;
  Vector2 delta;
};

// Compares the whole list in order, so a missing, extra or reordered entry fails. It reads
// QZInput::Touches() itself, which means it can be the read that rebuilds the list after a bare
// StepFrames. The time, fake and UI fields are not compared; tests that care check them through
// GetTouch.
void ExpectList(const std::vector<Entry>& expected) {
  const std::vector<QZTouch>& actual = QZInput::Touches();
  // The size is asserted first so that the loop cannot index past a shorter actual list. A failed
  // ASSERT leaves this helper, not the calling test.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    EXPECT_EQ(actual[i].fingerId, expected[i].fingerId);
    EXPECT_EQ(actual[i].touchPhase, expected[i].phase);
    EXPECT_TRUE(Near(actual[i].touchPosition, expected[i].position));
    EXPECT_TRUE(Near(actual[i].deltaPosition, expected[i].delta));
  }
}

// A phone by default: the device's fingers only. 0.02 s frames.
class TouchList : public ::testing::Test {
 protected:
  // 50 frames a second give the 0.02 s step that the simulator test counts on when it turns a
  // speed into pixels.
  explicit TouchList(const std::string& platform = "Android") : host(OnPlatform(platform), 50.0) {}
  void SetUp() override { Input::SetDevice(device); }
  // Steps one frame and reads the list within it, so no phase goes unread. Tests that want an
  // unread frame call host.StepFrames directly.
  void Frame() {
    host.StepFrames(1);
    QZInput::Touches();
  }

  HeadlessHost host;
  std::shared_ptr<ScriptedInputDevice> device = std::make_shared<ScriptedInputDevice>();
};

TEST(QZTouchRecord, TextFormAndConstructorOrder) {
  // isOverUI is the sixth argument, isFake the seventh.
  const QZTouch touch(3, TouchPhase::Moved, {10.5f, 20}, {1, -2}, 0.25f, true, false);
  EXPECT_TRUE(touch.isOverUI);
  EXPECT_FALSE(touch.isFake);
  // Vectors and the delta time print with two decimals. The text gives isFake before isOverUI, the
  // reverse of the constructor, so differing values for the two flags expose a swap.
  EXPECT_EQ(touch.ToString(),
            "finger id : 3\ntouchPhase : Moved\ntouchPosition : (10.50, 20.00)\ndeltaPosition : (1.00, -2.00)\n"
            "deltaTime : 0.25\nisFake : False\nisOverUI : True");
}

// Follows one finger through its whole life. The delta is the new position minus the last one
// read: (130 - 100, 160 - 200) = (30, -40). A frame without a move turns Moved into Stationary,
// and the Ended entry stays for one frame.
TEST_F(TouchList, AFingerIsListedWithItsDeltaUntilTheFrameAfterItsEnd) {
  device->TouchDown(4, {100, 200});
  Frame();
  ExpectList({{4, TouchPhase::Began, {100, 200}, {0, 0}}});
  device->TouchMove(4, {130, 160});
  Frame();
  ExpectList({{4, TouchPhase::Moved, {130, 160}, {30, -40}}});
  Frame();
  ExpectList({{4, TouchPhase::Stationary, {130, 160}, {0, 0}}});
  device->TouchUp(4);
  Frame();
  ExpectList({{4, TouchPhase::Ended, {130, 160}, {0, 0}}});
  Frame();
  ExpectList({});
}

// The lifted finger 1 keeps its place ahead of finger 2 in its last frame. Finger 2 moves up to
// the front only in the frame after, once the Ended entry has gone.
TEST_F(TouchList, HeldFingersMoveToTheEndInTheDevicesOrder) {
  device->TouchDown(1, {10, 10});
  Frame();
  device->TouchDown(2, {20, 20});
  Frame();
  ExpectList({{1, TouchPhase::Stationary, {10, 10}, {0, 0}}, {2, TouchPhase::Began, {20, 20}, {0, 0}}});
  device->TouchUp(1);
  device->TouchMove(2, {25, 20});
  Frame();
  ExpectList({{1, TouchPhase::Ended, {10, 10}, {0, 0}}, {2, TouchPhase::Moved, {25, 20}, {5, 0}}});
  Frame();
  ExpectList({{2, TouchPhase::Stationary, {25, 20}, {0, 0}}});
}

TEST_F(TouchList, RebuildsOnceAFrameAndDeltasSpanUnreadFrames) {
  device->TouchDown(0, {0, 0});
  Frame();
  // The address is kept to show further down that a rebuild refills the same vector, so a
  // reference to the list stays usable across frames while its contents change.
  const std::vector<QZTouch>* list = &QZInput::Touches();

  // A fake touch queued after this frame's rebuild waits for the next one.
  QZInput::AddFakeTouch(QZTouch(9, TouchPhase::Began, {5, 5}, {}, 0, false, true));
  // Touches() has already been read in this frame, so the new fake touch cannot change the count
  // yet.
  EXPECT_EQ(QZInput::TouchCount(), 1);
  EXPECT_EQ(QZInput::GetTouch(9).fingerId, QZTouch::kNoFingerId);

  // Two frames nobody reads: the delta covers both moves.
  device->TouchMove(0, {10, 0});
  host.StepFrames(1);
  device->TouchMove(0, {30, 5});
  host.StepFrames(1);
  EXPECT_EQ(&QZInput::Touches(), list);
  // The delta is (30, 5), measured from the (0, 0) last read, and not the (20, 5) of the second
  // move alone. The fake touch follows the device's finger.
  ExpectList({{0, TouchPhase::Moved, {30, 5}, {30, 5}}, {9, TouchPhase::Began, {5, 5}, {0, 0}}});
  EXPECT_TRUE(QZInput::GetTouch(9).isFake);
  Frame();
  ExpectList({{0, TouchPhase::Stationary, {30, 5}, {0, 0}}});
}

// The fake touch is queued after an unread step and shows up at the next read. Its phase, position
// and delta are listed as given: the delta stays (1, 1) instead of being worked out from an
// earlier position. It needs no end event, because a fake touch must be queued again for each
// frame it should appear in.
TEST_F(TouchList, AFakeTouchQueuedBeforeARebuildIsListedForThatFrameOnly) {
  host.StepFrames(1);
  QZInput::AddFakeTouch(QZTouch(-2, TouchPhase::Stationary, {7, 8}, {1, 1}, 0.02f, false, true));
  host.StepFrames(1);
  ExpectList({{-2, TouchPhase::Stationary, {7, 8}, {1, 1}}});
  Frame();
  ExpectList({});
}

TEST_F(TouchList, AnAbsentFingerReadsAsNoTouch) {
  device->TouchDown(0, {50, 50});
  Frame();
  const QZTouch none = QZInput::GetTouch(7);
  // The smallest int marks a missing finger, which keeps it clear of the ids in use here, -1 for
  // the mouse and -2 for the simulated finger among them. Callers must test the id: the phase of
  // an empty record reads Began, like that of a real press.
  EXPECT_EQ(none.fingerId, -2147483648);
  EXPECT_EQ(none.touchPhase, TouchPhase::Began);
  EXPECT_TRUE(Near(none.touchPosition, {0, 0}));
  EXPECT_FALSE(none.isFake || none.isOverUI);
  EXPECT_EQ(QZInput::GetTouch(0).fingerId, 0);
}

// Twenty is no limit on the list. Finger 20, the last of 21, sits at x = 20 * 10 = 200.
TEST_F(TouchList, TheTwentyFirstFingerIsListedLikeTheOthers) {
  for (int finger = 0; finger < 21; ++finger) device->TouchDown(finger, {finger * 10.0f, 0});
  Frame();
  ASSERT_EQ(QZInput::TouchCount(), 21);
  EXPECT_EQ(QZInput::GetTouch(20).touchPosition.x, 200.0f);
}

// A reader that missed the Ended frame still has to learn that the finger is gone. The list
// therefore gives one Canceled entry at the last position read, with no delta, and then drops the
// finger.
TEST_F(TouchList, AFingerWhoseEndWasNeverReadEndsOnceAsCanceled) {
  device->TouchDown(3, {40, 40});
  Frame();
  device->TouchUp(3);
  host.StepFrames(2);  // its Ended frame passes unread
  QZInput::Touches();
  ExpectList({{3, TouchPhase::Canceled, {40, 40}, {0, 0}}});
  Frame();
  ExpectList({});
}

TEST_F(TouchList, APauseCancelsHeldFingersUntilTheyAreLiftedAndPressedAgain) {
  device->TouchDown(0, {10, 10});
  device->TouchDown(1, {20, 20});
  Frame();
  device->TouchUp(1);
  Frame();
  // Returns just the fingers cancelled by this call. Finger 1 was read as Ended in the frame
  // before, so reporting it again would end it twice.
  const std::vector<QZTouch> cancelled = QZInput::CancelHeldTouches();
  ASSERT_EQ(cancelled.size(), 1u);  // finger 1 had already ended
  EXPECT_EQ(cancelled[0].fingerId, 0);
  // The current list changes at once, with no new frame in between.
  EXPECT_EQ(QZInput::GetTouch(0).touchPhase, TouchPhase::Canceled);

  // The device still holds finger 0, yet neither this move nor the later lift is listed. The
  // finger stays muted until a new press, so a reader sees no second end for it.
  device->TouchMove(0, {15, 10});
  Frame();
  ExpectList({});
  device->TouchUp(0);
  Frame();
  ExpectList({});
  Frame();
  device->TouchDown(0, {60, 60});
  Frame();
  ExpectList({{0, TouchPhase::Began, {60, 60}, {0, 0}}});
}

// Puts a 200 x 200 image in the corner at the origin. Finger 0 at (100, 100) falls inside it and
// finger 1 at (900, 500) outside, so the mark is set for each finger on its own.
TEST_F(TouchList, AFingerOverTheUiIsMarked) {
  SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  SceneObject* canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  SceneObject* panel = SceneObject::Create("Panel", canvas->GetTransform());
  auto* rect = panel->UseTransform<RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0, 0});
  rect->SetSizeDelta({200, 200});
  rect->SetAnchoredPosition({0, 0});
  panel->AddComponent<Image>();
  host.StepFrames(1);

  device->TouchDown(0, {100, 100});
  device->TouchDown(1, {900, 500});
  Frame();
  EXPECT_TRUE(QZInput::GetTouch(0).isOverUI);
  EXPECT_FALSE(QZInput::GetTouch(1).isOverUI);
}

// The editor reads the mouse alone, as finger -1.
class MouseTouchList : public TouchList {
 protected:
  MouseTouchList() : TouchList("LinuxEditor") {}
  void SetUp() override {
    TouchList::SetUp();
    // With this on, scripted fingers could act as the mouse as well. Off, a finger pressed at (5,
    // 5) leaves the mouse at (0, 0), which a test below relies on.
    Input::SetSimulateMouseWithTouches(false);
  }
};

// Phase and delta use different starting points. The phase compares with the press point, the
// delta with the position last read. At x = 100.8 the mouse is 0.8 from the press, so it is
// Stationary with a delta of 0.8; at 140 it is 40 away and Moved, with a delta of 140 - 100.8 =
// 39.2.
TEST_F(MouseTouchList, PhasesFollowTheButtonAndThePressPoint) {
  device->MouseMove({100, 100});
  Frame();
  ExpectList({});
  device->MouseDown();
  Frame();
  ExpectList({{-1, TouchPhase::Began, {100, 100}, {0, 0}}});
  device->MouseMove({100.8f, 100});  // within a pixel of the press point
  Frame();
  ExpectList({{-1, TouchPhase::Stationary, {100.8f, 100}, {0.8f, 0}}});
  device->MouseMove({140, 100});
  Frame();
  ExpectList({{-1, TouchPhase::Moved, {140, 100}, {39.2f, 0}}});
  Frame();  // resting far from the press point still counts as moving
  ExpectList({{-1, TouchPhase::Moved, {140, 100}, {0, 0}}});
  device->MouseUp();
  Frame();
  ExpectList({{-1, TouchPhase::Ended, {140, 100}, {0, 0}}});
  Frame();
  ExpectList({});
}

// The finger at (5, 5) is missing from the list in the editor, where the mouse is the one source.
// A release that passes unread ends the press as Canceled, as it does for fingers.
TEST_F(MouseTouchList, DeviceFingersAreNotReadAndAnUnreadReleaseEndsThePress) {
  device->TouchDown(0, {5, 5});
  device->MouseDown();
  Frame();
  ExpectList({{-1, TouchPhase::Began, {0, 0}, {0, 0}}});
  device->MouseUp();
  host.StepFrames(2);
  ExpectList({{-1, TouchPhase::Canceled, {0, 0}, {0, 0}}});
  Frame();
  ExpectList({});
}

// A desktop player reads the fingers, then the mouse.
class DesktopTouchList : public TouchList {
 protected:
  DesktopTouchList() : TouchList("LinuxPlayer") {}
  void SetUp() override {
    TouchList::SetUp();
    Input::SetSimulateMouseWithTouches(false);
  }
};

// The mouse is scripted first and still listed last, so the order comes from the kind of source
// and not from the order of events.
TEST_F(DesktopTouchList, FingersComeBeforeTheMouse) {
  device->MouseMove({300, 300});
  device->MouseDown();
  device->TouchDown(2, {10, 10});
  Frame();
  ExpectList({{2, TouchPhase::Began, {10, 10}, {0, 0}}, {-1, TouchPhase::Began, {300, 300}, {0, 0}}});
  Frame();
  ExpectList({{2, TouchPhase::Stationary, {10, 10}, {0, 0}}, {-1, TouchPhase::Stationary, {300, 300}, {0, 0}}});
}

// Runs the simulator in the editor, with a tagged main camera in place so that its missing-camera
// warning stays out of these tests.
class KeyboardSimulator : public TouchList {
 protected:
  KeyboardSimulator() : TouchList("LinuxEditor") {}
  void SetUp() override {
    TouchList::SetUp();
    SceneObject* camera = SceneObject::Create("Main Camera");
    camera->SetTag(Camera::kMainCameraTag);
    camera->AddComponent<Camera>();
    simulator = SceneObject::Create("Simulator")->AddComponent<QZKeyboardTouchSimulator>();
    // A known starting point makes the positions in the tests exact.
    simulator->currentPosition = {100, 100};
  }
  QZKeyboardTouchSimulator* simulator = nullptr;
};

// Each frame queues the fake finger at the current position and then moves that position by 200 *
// 0.02 = 4 pixels. The list therefore runs one step behind: 100, 104, 108, 112. While held, the
// finger is Stationary even with a delta of 4, so its phase does not tell whether it moves.
TEST_F(KeyboardSimulator, RightAltPressesAFakeFingerThatTheArrowsMove) {
  Frame();
  EXPECT_EQ(QZKeyboardTouchSimulator::Instance(), simulator);
  ExpectList({});

  device->KeyDown(KeyCode::RightAlt);
  device->KeyDown(KeyCode::RightArrow);
  Frame();
  // Queued before this frame's movement: 200 px/s for 0.02 s comes next frame.
  ExpectList({{-2, TouchPhase::Began, {100, 100}, {0, 0}}});
  EXPECT_TRUE(QZInput::GetTouch(-2).isFake);
  EXPECT_TRUE(Near(simulator->currentPosition, {104, 100}));

  device->KeyDown(KeyCode::UpArrow);
  device->KeyDown(KeyCode::DownArrow);  // cancels the up arrow
  Frame();
  ExpectList({{-2, TouchPhase::Stationary, {104, 100}, {4, 0}}});
  Frame();
  ExpectList({{-2, TouchPhase::Stationary, {108, 100}, {4, 0}}});

  device->KeyUp(KeyCode::RightArrow);
  device->KeyUp(KeyCode::RightAlt);
  Frame();
  // Both keys are up, but the step made at the end of the previous frame is still to be reported:
  // the finger ends at 112 with a delta of 4.
  ExpectList({{-2, TouchPhase::Ended, {112, 100}, {4, 0}}});
  Frame();
  ExpectList({});
}

TEST_F(KeyboardSimulator, OnlyOneSimulatorLivesAndOnlyInTheEditor) {
  auto* second = SceneObject::Create("Second")->AddComponent<QZKeyboardTouchSimulator>();
  // A Ref can still be tested after its object has been destroyed, which a raw pointer cannot.
  Ref<QZKeyboardTouchSimulator> secondRef(second);
  host.StepFrames(2);
  // The newcomer gives way and the first simulator stays the instance. Once that one is destroyed,
  // Instance() returns null and nothing takes its place.
  EXPECT_EQ(QZKeyboardTouchSimulator::Instance(), simulator);
  EXPECT_FALSE(secondRef);
  Object::Destroy(simulator);
  host.StepFrames(1);
  EXPECT_EQ(QZKeyboardTouchSimulator::Instance(), nullptr);
}

// On a phone platform the component destroys itself and does not stay behind as the instance.
TEST(KeyboardSimulatorOutsideTheEditor, RemovesItself) {
  HeadlessHost phone(OnPlatform("Android"));
  Ref<QZKeyboardTouchSimulator> simulator(SceneObject::Create("Sim")->AddComponent<QZKeyboardTouchSimulator>());
  phone.StepFrames(2);
  EXPECT_FALSE(simulator);
  EXPECT_EQ(QZKeyboardTouchSimulator::Instance(), nullptr);
}

// Builds its own host because the KeyboardSimulator fixture always makes a main camera. The
// capture has to exist before the simulator does, or the warning would be missed.
TEST(KeyboardSimulatorWithoutMainCamera, WarnsAndStillWorks) {
  HeadlessHost editor(OnPlatform("LinuxEditor"), 50.0);
  auto device = std::make_shared<ScriptedInputDevice>();
  Input::SetDevice(device);
  test::LogCapture log;
  SceneObject::Create("Sim")->AddComponent<QZKeyboardTouchSimulator>();
  editor.StepFrames(1);
  EXPECT_TRUE(log.Contains(
      "to work with QZKeyboardTouchSimulator you need to have the main camera with the main camera tag"));
  device->KeyDown(KeyCode::RightAlt);
  editor.StepFrames(1);
  EXPECT_EQ(QZInput::GetTouch(QZKeyboardTouchSimulator::kFingerId).touchPhase, TouchPhase::Began);
}

}  // namespace
