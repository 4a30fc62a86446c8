/*
 * Covers input scripts from text to touches. The parse tests turn text into steps, or into an
 * error that names the line. The run tests give a parsed script to a session, advance it together
 * with a headless host, and look at the input state frame by frame. Because a frame lasts 0.1 s, a
 * time in a script translates directly into a frame number: 0.3 is frame 3.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/ScriptSession.h"
#include "support/LogCapture.h"
#include "support/MathExpect.h"
#include "support/TempDir.h"

using namespace engine;
using engine::testing::Near;
using Kind = InputScript::Step::Kind;

namespace {

TEST(InputScriptParse, ReadsEveryKindOfStep) {
  std::string error;
  auto script = InputScript::Parse(
      "# a session\n"
      "at 1.0 tap 10 20\n"
      "\n"
      "at 1.5 down 2 30.5 40   # second finger\n"
      "at 1.6 move 2 35 41\n"
      "at 2 up 2\n"
      "at 2 up 3 1 2\n"
      "at 2.5 cancel 1\n"
      "at 3.0 key Escape\n"
      "at 4.0 tap-object Farm/Barn Door\n",
      error);
  ASSERT_TRUE(script) << error;
  const auto& steps = script->Steps();
  // Ten lines give eight steps, as the comment line and the blank line produce none.
  ASSERT_EQ(steps.size(), 8u);
  EXPECT_EQ(steps[0].kind, Kind::Tap);
  EXPECT_TRUE(Near(steps[0].position, {10, 20}));
  EXPECT_EQ(steps[0].line, 2);
  EXPECT_EQ(steps[1].kind, Kind::Down);
  EXPECT_EQ(steps[1].finger, 2);
  EXPECT_DOUBLE_EQ(steps[1].time, 1.5);
  EXPECT_TRUE(Near(steps[1].position, {30.5f, 40}));
  EXPECT_EQ(steps[2].kind, Kind::Move);
  EXPECT_EQ(steps[3].kind, Kind::Up);
  // The position of an up step is optional, so the flag has to tell "up 2" from "up 3 1 2"; the
  // coordinates alone could not.
  EXPECT_FALSE(steps[3].hasPosition);
  EXPECT_TRUE(steps[4].hasPosition);
  EXPECT_EQ(steps[5].kind, Kind::Cancel);
  EXPECT_EQ(steps[6].key, KeyCode::Escape);
  EXPECT_EQ(steps[7].kind, Kind::TapObject);
  // The object name runs to the end of the line, so it may contain spaces.
  EXPECT_EQ(steps[7].text, "Farm/Barn Door");
}

TEST(InputScriptParse, ABadStepNamesItsLine) {
  // Each line is parsed behind a step at 2 seconds, which is why "at 1 tap 1 2" fails although it
  // is well formed. In the last case "after 1" moves the time to 3, so 2.5 is too early.
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"at", "expected 'at <seconds>' no earlier than the lines before"},
      {"at soon tap 1 2", "expected 'at <seconds>' no earlier than the lines before"},
      {"at -1 tap 1 2", "expected 'at <seconds>' no earlier than the lines before"},
      {"after x tap 1 2", "expected 'after <seconds>'"},
      {"at 3 jump 1 2", "unknown command 'jump'"},
      {"at 3 tap 1", "expected 'tap <x> <y> [<finger>]'"},
      {"at 3 down 0 1", "expected 'down <finger> <x> <y>'"},
      {"at 3 move 0.5 1 2", "expected 'move <finger> <x> <y>'"},
      {"at 3 up", "expected 'up <finger> [<x> <y>]'"},
      {"at 3 key nokey", "expected 'key <key name>'"},
      {"at 3 tap-object", "expected 'tap-object <name>'"},
      // Numbers a finger or a screen point cannot hold.
      {"at 3 tap 1 2 1e10", "expected 'tap <x> <y> [<finger>]'"},
      {"at 3 down 0 1e300 2", "expected 'down <finger> <x> <y>'"},
      {"at 3 up 0 1 -1e39", "expected 'up <finger> [<x> <y>]'"},
      {"at 1 tap 1 2", "expected 'at <seconds>' no earlier than the lines before"},
      // A time before an earlier 'after' is as wrong as one before an earlier 'at'.
      {"after 1\nat 2.5 tap 1 2", "expected 'at <seconds>' no earlier than the lines before"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string error;
    EXPECT_FALSE(InputScript::Parse(std::string("at 2 tap 5 5\n# fine\n") + c.line + "\n", error));
    const std::string where = std::string(c.line).find('\n') == std::string::npos ? "line 3: " : "line 4: ";
    // Finding the text at position 0 means that the message starts with it.
    EXPECT_EQ(error.rfind(where, 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(InputScriptLoad, NamesTheFileInItsErrors) {
  test::TempDir dir;
  const auto path = dir.Write("session.txt", "at 1 tap 1 2\nat 2 hop\n");
  std::string error;
  EXPECT_FALSE(InputScript::Load(path, error));
  // The full text is compared, to fix how the path, the line number and the message are joined.
  EXPECT_EQ(error, path.string() + " line 2: unknown command 'hop'");
  EXPECT_FALSE(InputScript::Load(dir.Path() / "missing.txt", error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

// Plays a script on a host of its own. Play has to come before Frame and FrameOf, since it creates
// the session they use.
class InputScriptRun : public ::testing::Test {
 protected:
  void Play(const std::string& text) {
    std::string error;
    auto script = InputScript::Parse(text, error);
    ASSERT_TRUE(script) << error;
    session.emplace(host, std::move(*script));
  }
  void Frame() {
    // The script goes first so that its input is in place when the frame runs.
    session->Advance();
    host.StepFrames(1);
  }
  // The frame (1-based) in which a touch of `finger` first shows `phase`, or 0.
  int FrameOf(int finger, TouchPhase phase, int frames) {
    // Counts from the call, not from the start of the run, and stops in the frame of the match, so
    // a second call continues from there and the input state can still be inspected.
    for (int frame = 1; frame <= frames; ++frame) {
      Frame();
      for (const Touch& t : Input::Touches()) {
        if (t.fingerId == finger && t.phase == phase) return frame;
      }
    }
    return 0;
  }

  HeadlessHost host{{}, 10.0};  // 0.1 s frames
  std::optional<ScriptSession> session;
};

TEST_F(InputScriptRun, StepsReachTheInputAtTheirTimes) {
  // Due in frames 3, 5, 7 and 8. The three searches therefore return 3, then 2, then 2 frames, and
  // the key is still up in frame 7.
  Play("at 0.3 down 1 10 10\nat 0.5 move 1 20 10\nat 0.7 up 1\nat 0.8 key space\n");
  EXPECT_EQ(FrameOf(1, TouchPhase::Began, 10), 3);
  EXPECT_EQ(FrameOf(1, TouchPhase::Moved, 10), 2);  // frame 5
  EXPECT_TRUE(Near(Input::GetTouch(0).position, {20, 10}));
  EXPECT_EQ(FrameOf(1, TouchPhase::Ended, 10), 2);  // frame 7
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(session->Finished());
  EXPECT_TRUE(session->Passed());
}

TEST_F(InputScriptRun, AfterCountsFromTheStepBeforeAndAPauseMovesTheTimeOn) {
  // The move is due at 0.2 + 0.3 = 0.5, the wait carries the time on to 0.7, and the up step,
  // which has no time of its own, runs then.
  Play("at 0.2 down 1 10 10\nafter 0.3 move 1 20 10\nwait 0.2\nup 1\n");
  EXPECT_EQ(FrameOf(1, TouchPhase::Began, 10), 2);
  EXPECT_EQ(FrameOf(1, TouchPhase::Moved, 10), 3);  // 0.5
  EXPECT_EQ(FrameOf(1, TouchPhase::Ended, 10), 2);  // 0.7
}

TEST_F(InputScriptRun, TapObjectTapsTheCollidersCentreThroughTheMainCamera) {
  SceneObject* camera = SceneObject::Create("Main Camera");
  camera->SetTag(Camera::kMainCameraTag);
  camera->GetTransform()->SetPosition({0, 0, -10});
  Camera* main = camera->AddComponent<Camera>();
  SceneObject* farm = SceneObject::Create("Farm");
  SceneObject* barn = SceneObject::Create("Barn", farm->GetTransform());
  barn->GetTransform()->SetPosition({2, 1, 0});
  // The offset makes the centre of the collider differ from the position of the object: 2 + 1
  // gives x = 3, the point projected below.
  barn->AddComponent<SphereCollider>()->center = {1, 0, 0};
  // Can be found by name but has no collider, so it fails for a different reason than Nowhere.
  SceneObject::Create("Bare");

  Play("at 0.1 tap-object Farm/Barn\nat 0.3 tap-object Nowhere\nat 0.3 tap-object Bare\n");
  test::LogCapture log;
  ASSERT_EQ(FrameOf(0, TouchPhase::Began, 1), 1);
  const Vector3 expected = main->WorldToScreenPoint({3, 1, 0});
  EXPECT_TRUE(Near(Input::GetTouch(0).position, {expected.x, expected.y}));
  // One tap step gives both phases, with the end in the frame after the start.
  EXPECT_EQ(FrameOf(0, TouchPhase::Ended, 1), 1);
  // Takes the clock from 0.2 to 0.5, past the 0.3 at which both missed aims are due.
  host.StepFrames(3);
  Frame();
  // Missed aims are failures of the session, named by line, and the steps after still run.
  EXPECT_EQ(session->Failures(), (std::vector<std::string>{
                                     "script line 2: tap-object Nowhere: no active object named 'Nowhere'",
                                     "script line 3: tap-object Bare: 'Bare' has no collider"}));
  EXPECT_TRUE(log.Contains("script line 2: tap-object Nowhere: no active object named 'Nowhere'"));
  EXPECT_TRUE(session->Finished());
  EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
