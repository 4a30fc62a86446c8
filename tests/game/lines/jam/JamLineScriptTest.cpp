#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/VectorFrameAnimator.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/ScriptSession.h"
#include "game/foundation/economy/GoodTypes.h"
#include "game/foundation/economy/InventoryManager.h"
#include "game/lines/jam/JamData.h"
#include "game/lines/jam/JamScene.h"

using namespace farm;

namespace {

// The shipped player script through the whole line from an empty data folder: five jars reach
// the wheelbarrow, the minigame saves them and the loader sets off. The log is read whole.
TEST(JamLineScript, FiveFruitsBecomeFiveClosedJarsOfTheirKindsInTheSavedInventory) {
  test::TempDir data;
  std::vector<std::pair<std::string, int>> sugarFrames;  // after each sugar step: the jar's frame
  {
    test::LogCapture log;
    engine::HeadlessHost host(test_support::JamConfig(data.Path(), 8), 60.0);
    std::string error;
    auto script = engine::InputScript::Load(FARM_SOURCE_DIR "/assets/scripts/JamLine.txt", error);
    ASSERT_TRUE(script) << error;
    engine::ScriptSession session(host, *script);
    // The sugar steps are the script's only ones with finger 2; the step after them comes once the
    // package is home.
    bool afterSugar = false;
    session.StepDone.Add([&sugarFrames, &afterSugar](const engine::ScriptStep* step, std::string) {
      const bool sugarStep = step->IsInput() && step->finger == 2;
      if (!sugarStep && !afterSugar) return;
      engine::SceneObject* jar = engine::ObjectFinder::Find("SugarJar");
      auto* frames = jar ? jar->GetComponent<engine::VectorFrameAnimator>() : nullptr;
      sugarFrames.emplace_back(step->verb, frames ? frames->CurrentFrame() : -1);
      afterSugar = sugarStep && step->verb == "up";
    });
    ASSERT_TRUE(host.GetWorld().Boot("Jam"));
    EXPECT_TRUE(session.RunToEnd(120.0));
    for (const std::string& failure : session.Failures()) ADD_FAILURE() << failure;

    EXPECT_EQ(log.CountContaining("Jam was added to the inventory."), 5);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0);
  }
  // Dragged over the jar the sugar shows until the package, let go, has flown home.
  const std::vector<std::pair<std::string, int>> expected = {{"down", 0}, {"drag", 0}, {"up", 1}, {"tap-object", 0}};
  EXPECT_EQ(sugarFrames, expected);

  // A fresh start reads the saved file.
  engine::HeadlessHost reader(test_support::JamConfig(data.Path()), 60.0);
  const auto& jams = InventoryManager::GetInventory()->GetGoodsOfType(GoodTypes::Jam);
  ASSERT_EQ(jams.size(), 5u);
  const JamFruitTypes kinds[] = {JamFruitTypes::Apple, JamFruitTypes::Mango, JamFruitTypes::Blackberry,
                                 JamFruitTypes::Strawberry, JamFruitTypes::Apple};
  for (size_t i = 0; i < jams.size(); ++i) {
    SCOPED_TRACE(i);
    auto jam = std::dynamic_pointer_cast<JamData>(jams[i]);
    ASSERT_NE(jam, nullptr);
    EXPECT_EQ(jam->level, 3);
    EXPECT_EQ(jam->FruitType(), kinds[i]);
  }
}

}  // namespace
