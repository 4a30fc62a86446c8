/*
 * Plays a text script against a booted headless world and then checks the state the run leaves
 * behind. While the script runs, a callback on each finished step looks for the machine until it
 * can attach a completion handler. After the run the test reads the cut count, the pieces and the
 * captured log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/ScriptSession.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/machines/InputConnector.h"
#include "game/lines/LineTypes.h"
#include "game/lines/meshcut/SliceInput.h"
#include "game/lines/meshcut/SliceVisualizer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "toolkit/ToolkitTypes.h"

namespace farm {
namespace {

// The shipped session on the shipped demo, played in the headless host as the player plays it.
TEST(SliceDemoScript, FourFingerCutsCompleteTheInputAndTheKnifeCutsOnce) {
  engine::RegisterEngineTypes();
  QZCommon::RegisterToolkitTypes();
  RegisterFoundationTypes();
  RegisterLineTypes();
  test::TempDir data;
  engine::WorldConfig config;
  config.dataDir = data.Path();
  test::LogCapture log;
  engine::HeadlessHost host(config);
  std::string error;
  auto script = engine::InputScript::Load(std::string(FARM_SOURCE_DIR) + "/assets/scripts/SliceDemo.txt", error);
  ASSERT_TRUE(script) << error;
  engine::ScriptSession session(host, *script);
  ASSERT_TRUE(host.GetWorld().Boot("SliceDemo"));

  int completions = 0;
  bool listening = false;
  session.StepDone.Add([&](const engine::ScriptStep*, std::string) {
    // Later steps return here, since a second handler would count one completion twice.
    if (listening) return;
    auto* machine = engine::ObjectFinder::Find("CuttingMachine");
    if (!machine) return;
    machine->GetComponent<InputConnector>()->OnInputFullyPerformed.Add([&](int) { ++completions; });
    listening = true;
  });
  EXPECT_TRUE(session.RunToEnd(10.0));
  for (const auto& failure : session.Failures()) ADD_FAILURE() << failure;

  auto* machine = engine::ObjectFinder::Find("CuttingMachine");
  ASSERT_NE(machine, nullptr);
  auto* input = machine->GetComponent<SliceInput>();
  EXPECT_EQ(completions, 1);
  // Completion sets the count back, so after four finger cuts the knife's cut reads 1, not 5.
  EXPECT_EQ(input->amountOfCuts, 1);
  // Each split turns one part into two, so four splits of a single part already give five.
  EXPECT_GE(input->sliceVisualizer->vegetableParts.size(), 5u);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  // The count above tells how many errors there were; this puts their text into the test report.
  for (const auto& line : log.Lines()) {
    if (line.type == engine::LogType::Error) ADD_FAILURE() << line.text;
  }
}

}  // namespace
}  // namespace farm
