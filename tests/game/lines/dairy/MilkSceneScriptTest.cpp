/*
 * Boots the Milk scene in a headless host for two screen sizes, plays the input script that
 * belongs to each and checks what it did to the herd. A callback after the script's steps starts
 * the cows and remembers the first one seen eating and the first one seen being brushed, because
 * those states may be over when the script ends. The test then steps on until the fed cow is
 * milked and the brushed one walks, and finally checks the cows' grid and the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/ScriptSession.h"
#include "game/farm/FarmTypes.h"
#include "game/farm/brains/AiCowBrain.h"
#include "game/farm/paths/Pathfinding.h"
#include "game/foundation/FoundationTypes.h"
#include "game/lines/LineTypes.h"
#include "game/lines/dairy/CowMinigame.h"
#include "game/lines/dairy/MilkSceneGridSelector.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "toolkit/ToolkitTypes.h"

namespace farm {
namespace {

// Ties a screen size to the script played at it and to the name of the grid object the cows must
// use there.
struct Screen {
  const char* size;
  const char* script;
  const char* grid;
};

// The shipped session on "Milk", played in the headless host as the player plays it. The milking
// station is not in the scene, so the test starts the herd in its place.
TEST(MilkSceneScript, HayFeedsACowWhoIsMilkedAndTheBrushedOneWalksOnTheGridOfTheScreen) {
  engine::RegisterEngineTypes();
  QZCommon::RegisterToolkitTypes();
  RegisterFoundationTypes();
  RegisterFarmTypes();
  RegisterLineTypes();
  for (const Screen& screen : {Screen{"1024x768", "Milk_1024x768.txt", "SmallGrid"},
                               Screen{"1920x1080", "Milk_1920x1080.txt", "BigGrid"}}) {
    SCOPED_TRACE(screen.size);
    test::TempDir data;
    engine::WorldConfig config;
    config.dataDir = data.Path();
    config.settings["screen"] = screen.size;
    // Declared before the host, so it is already capturing while the host is built and the scene
    // boots.
    test::LogCapture log;
    engine::HeadlessHost host(config);
    std::string error;
    auto script = engine::InputScript::Load(std::string(FARM_SOURCE_DIR) + "/assets/scripts/" + screen.script, error);
    // Must stop the test on failure, since the script is dereferenced for the session just below.
    ASSERT_TRUE(script) << error;
    engine::ScriptSession session(host, *script);
    ASSERT_TRUE(host.GetWorld().Boot("Milk"));

    bool started = false;
    AiCowBrain* fed = nullptr;
    AiCowBrain* brushed = nullptr;
    // Returns early while there is no hub. StartAIs runs once, and fed and brushed keep their
    // first match, so a later cow in the same state does not replace them.
    session.StepDone.Add([&](const engine::ScriptStep*, std::string) {
      CowMinigame* hub = CowMinigame::Instance();
      if (!hub) return;
      if (!started) {
        hub->StartAIs();
        started = true;
      }
      for (auto& cow : hub->cowBrains) {
        if (!fed && cow->CurrentAIState() == CowAIStates::Eating) fed = cow.Get();
        if (!brushed && cow->CurrentAIState() == CowAIStates::Brush) brushed = cow.Get();
      }
    });
    EXPECT_TRUE(session.RunToEnd(60.0));
    for (const auto& failure : session.Failures()) ADD_FAILURE() << failure;

    ASSERT_NE(fed, nullptr);
    ASSERT_NE(brushed, nullptr);
    EXPECT_NE(fed, brushed);
    EXPECT_TRUE(host.StepUntil([&] { return fed->CurrentAIState() == CowAIStates::Milked; }, 20.0));
    EXPECT_EQ(fed->GetTransform()->Position(), (engine::Vector3{-4.0f, 0.0f, 6.5f}));
    EXPECT_TRUE(host.StepUntil([&] { return brushed->CurrentAIState() == CowAIStates::Walking; }, 5.0));

    auto* chosen = engine::ObjectFinder::Find(screen.grid)->GetComponent<AStarPlane>();
    for (auto& cow : CowMinigame::Instance()->cowBrains) {
      EXPECT_EQ(cow->GetComponent<Pathfinding>()->astarPlane.Get(), chosen);
    }
    for (const auto& line : log.Lines()) {
      if (line.type == engine::LogType::Error || line.type == engine::LogType::Exception) ADD_FAILURE() << line.text;
    }
  }
}

}  // namespace
}  // namespace farm
