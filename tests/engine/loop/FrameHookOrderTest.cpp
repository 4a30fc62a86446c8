#include "engine/loop/FrameHookOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/testing/HeadlessHost.h"

using namespace engine;

namespace {

std::vector<std::string> NamesIn(FramePhase phase) {
  std::vector<FrameHookSlot> slots;
  for (const FrameHookSlot& slot : kFrameHookTable) {
    if (slot.phase == phase) slots.push_back(slot);
  }
  std::stable_sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
  std::vector<std::string> names;
  for (const auto& slot : slots) names.emplace_back(slot.name);
  return names;
}

struct PhaseCase {
  FramePhase phase;
  std::vector<std::string> expected;
};

// Many behaviours lean on these: a scripted step shows in its own frame, pointers are routed
// through canvases laid out this frame, a capture sees the GUI drawn in the same frame.
TEST(FrameHookOrder, EachPhaseRunsItsHooksInThePinnedOrder) {
  const PhaseCase cases[] = {
      {FramePhase::EarlyUpdate,
       {"ScriptedInputFeed", "InputSampling", "FrameworkClock", "LogMessages", "NetworkPolling", "MainThreadQueue",
        "NativeMessages", "WebView", "Ads", "ApplicationEvents", "RemoteSettings", "DevConsole", "CanvasLayout",
        "EventRouting"}},
      {FramePhase::Physics, {"PhysicsStep"}},
      {FramePhase::Tweens, {"Tweens"}},
      {FramePhase::Animation, {"Animation", "Audio", "Video"}},
      {FramePhase::Render, {"CanvasRefresh", "Cameras", "GuiPass", "ScreenCapture"}},
      {FramePhase::PostFrame, {"TraceFlush"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.phase));
    EXPECT_EQ(NamesIn(c.phase), c.expected);
  }
}

// The hooks that used to tie (input and the framework clock, capture and the GUI pass) run in
// the table's order whichever registered first.
TEST(FrameHookOrder, TheTableNotCreationOrderDecides) {
  HeadlessHost host{{}, 50.0};  // one fixed step per frame, so the physics phase runs once
  World& world = host.GetWorld();
  std::vector<std::string> ran;
  for (auto it = kFrameHookTable.rbegin(); it != kFrameHookTable.rend(); ++it) {
    const std::string name(it->name);
    world.AddFrameHook(it->hook, [&ran, name] { ran.push_back(name); });
  }
  host.StepFrames(1);
  std::vector<std::string> expected;
  for (FramePhase phase : {FramePhase::EarlyUpdate, FramePhase::Physics, FramePhase::Tweens, FramePhase::Animation,
                           FramePhase::Render, FramePhase::PostFrame}) {
    for (const auto& name : NamesIn(phase)) expected.push_back(name);
  }
  EXPECT_EQ(ran, expected);
}

}  // namespace
