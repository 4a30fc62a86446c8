#include <gtest/gtest.h>

#include <fstream>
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
  EXPECT_FALSE(steps[3].hasPosition);
  EXPECT_TRUE(steps[4].hasPosition);
  EXPECT_EQ(steps[5].kind, Kind::Cancel);
  EXPECT_EQ(steps[6].key, KeyCode::Escape);
  EXPECT_EQ(steps[7].kind, Kind::TapObject);
  EXPECT_EQ(steps[7].object, "Farm/Barn Door");
}

TEST(InputScriptParse, ABadStepNamesItsLine) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"tap 1 2", "expected 'at <seconds> <step>'"},
      {"at soon tap 1 2", "expected 'at <seconds> <step>'"},
      {"at -1 tap 1 2", "expected 'at <seconds> <step>'"},
      {"at 3", "expected 'at <seconds> <step>'"},
      {"at 3 jump 1 2", "not 'jump'"},
      {"at 3 tap 1", "expected 'tap <x> <y> [<finger>]'"},
      {"at 3 down 0 1", "expected 'down <finger> <x> <y>'"},
      {"at 3 move 0.5 1 2", "expected 'move <finger> <x> <y>'"},
      {"at 3 up", "expected 'up <finger> [<x> <y>]'"},
      {"at 3 key nokey", "known key name"},
      {"at 3 tap-object", "expected 'tap-object <name>'"},
      {"at 1 tap 1 2", "at 1 is earlier than the step before"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string error;
    EXPECT_FALSE(InputScript::Parse(std::string("at 2 tap 5 5\n# fine\n") + c.line + "\n", error));
    EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(InputScriptLoad, NamesTheFileInItsErrors) {
  test::TempDir dir;
  const auto path = dir.Write("session.txt", "at 1 tap 1 2\nat 2 hop\n");
  std::string error;
  EXPECT_FALSE(InputScript::Load(path, error));
  EXPECT_EQ(error, path.string() + " line 2: expected a step (tap, down, move, up, cancel, key, tap-object), not 'hop'");
  EXPECT_FALSE(InputScript::Load(dir.Path() / "missing.txt", error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

class InputScriptRun : public ::testing::Test {
 protected:
  // The frame (1-based) in which a touch of `finger` first shows `phase`, or 0.
  int FrameOf(int finger, TouchPhase phase, int frames) {
    for (int frame = 1; frame <= frames; ++frame) {
      host.StepFrames(1);
      for (const Touch& t : Input::Touches()) {
        if (t.fingerId == finger && t.phase == phase) return frame;
      }
    }
    return 0;
  }

  HeadlessHost host{{}, 10.0};  // 0.1 s frames
};

TEST_F(InputScriptRun, StepsReachTheInputAtTheirTimes) {
  std::string error;
  auto script = InputScript::Parse("at 0.3 down 1 10 10\nat 0.5 move 1 20 10\nat 0.7 up 1\nat 0.8 key space\n", error);
  ASSERT_TRUE(script) << error;
  script->Attach(host.GetWorld());
  EXPECT_EQ(FrameOf(1, TouchPhase::Began, 10), 3);
  EXPECT_EQ(FrameOf(1, TouchPhase::Moved, 10), 2);  // frame 5
  EXPECT_TRUE(Near(Input::GetTouch(0).position, {20, 10}));
  EXPECT_EQ(FrameOf(1, TouchPhase::Ended, 10), 2);  // frame 7
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  host.StepFrames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
}

TEST_F(InputScriptRun, TapObjectTapsTheCollidersCentreThroughTheMainCamera) {
  SceneObject* camera = SceneObject::Create("Main Camera");
  camera->SetTag(Camera::kMainCameraTag);
  camera->GetTransform()->SetPosition({0, 0, -10});
  Camera* main = camera->AddComponent<Camera>();
  SceneObject* farm = SceneObject::Create("Farm");
  SceneObject* barn = SceneObject::Create("Barn", farm->GetTransform());
  barn->GetTransform()->SetPosition({2, 1, 0});
  barn->AddComponent<SphereCollider>()->center = {1, 0, 0};
  SceneObject::Create("Bare");

  std::string error;
  auto script = InputScript::Parse("at 0.1 tap-object Farm/Barn\nat 0.3 tap-object Nowhere\nat 0.3 tap-object Bare\n", error);
  ASSERT_TRUE(script) << error;
  script->Attach(host.GetWorld());
  test::LogCapture log;
  ASSERT_EQ(FrameOf(0, TouchPhase::Began, 1), 1);
  const Vector3 expected = main->WorldToScreenPoint({3, 1, 0});
  EXPECT_TRUE(Near(Input::GetTouch(0).position, {expected.x, expected.y}));
  EXPECT_EQ(FrameOf(0, TouchPhase::Ended, 1), 1);
  host.StepFrames(3);
  EXPECT_TRUE(log.Contains("input script line 2: tap-object: no active object named 'Nowhere'"));
  EXPECT_TRUE(log.Contains("input script line 3: tap-object: 'Bare' has no collider"));
  EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
