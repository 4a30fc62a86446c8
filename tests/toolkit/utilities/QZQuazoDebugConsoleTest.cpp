/*
 * Drives the on-screen debug console through a headless host and checks both the entries it holds
 * and the elements it draws. Entries arrive by direct CaptureLog calls or through the engine's
 * log. The tests then step frames and read the GUI elements recorded in the last pass. Button
 * presses are given to the recorder by label and show their effect only after further frames, so a
 * test has to step before it looks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/imgui/GuiService.h"
#include "engine/render/Screen.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "toolkit/utilities/QZQuazoDebug.h"
#include "toolkit/utilities/QZQuazoDebugConsole.h"

using namespace QZCommon;
using LogType = QZQuazoDebugConsole::LogType;

namespace {

// Gives each test a console that has just been enabled. The assertion at the end of SetUp is
// fatal, and googletest then skips the test body, so the tests use the console pointer without
// checking it.
class DebugConsole : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set for each test, so that positions do not depend on a screen size chosen by an earlier
    // one.
    engine::Screen::SetSize(1280, 800);
    QZQuazoDebug::EnableDebugging();
    console = QZQuazoDebugConsole::Instance();
    ASSERT_NE(console, nullptr);
  }
  const std::vector<engine::GuiElement>& Pass() { return engine::GuiService::Recorder().LastPass(); }
  // The pointers lead into the recorder's own list, so they should be used before another frame is
  // stepped.
  std::vector<const engine::GuiElement*> Toggles() {
    std::vector<const engine::GuiElement*> toggles;
    for (const auto& element : Pass()) {
      if (element.kind == engine::GuiElement::Kind::Toggle) toggles.push_back(&element);
    }
    return toggles;
  }
  // Compares the whole text, leading spaces and tabs included, and returns the first match or
  // null.
  const engine::GuiElement* Find(const std::string& text) {
    for (const auto& element : Pass()) {
      if (element.text == text) return &element;
    }
    return nullptr;
  }

  // A member, so it is built before SetUp runs and its World exists when debugging is enabled. The
  // second argument is the frame rate, which makes a frame 0.02 s long.
  engine::HeadlessHost host{engine::WorldConfig{}, 50.0};
  QZQuazoDebugConsole* console = nullptr;
};

TEST_F(DebugConsole, KeepsTheNewestThousandEntriesWithTheirCounts) {
  console->CaptureLog("warned", "", LogType::Warning);
  // Warnings are dropped on arrival: they are neither held nor counted.
  EXPECT_TRUE(console->Entries().empty());
  EXPECT_EQ(console->WarningCount(), 0);
  for (int i = 0; i < 1000; ++i) {
    // Gives 250 errors, 250 exceptions and 500 messages. Exceptions count as errors, hence 500 of
    // each below.
    const LogType type = i % 4 == 0 ? LogType::Error : (i % 4 == 1 ? LogType::Exception : LogType::Info);
    console->CaptureLog("line " + std::to_string(i), "", type);
  }
  EXPECT_EQ(console->Entries().size(), 1000u);
  EXPECT_EQ(console->ErrorCount(), 500);
  EXPECT_EQ(console->MessageCount(), 500);
  // The 1001st drops "line 0", an error.
  console->CaptureLog("line 1000", "", LogType::Info);
  // The dropped entry must leave its counter too: errors go from 500 to 499 while messages go from
  // 500 to 501.
  EXPECT_EQ(console->Entries().size(), 1000u);
  EXPECT_EQ(console->Entries().front().log, "line 1");
  EXPECT_EQ(console->Entries().back().log, "line 1000");
  EXPECT_EQ(console->ErrorCount(), 499);
  EXPECT_EQ(console->MessageCount(), 501);
  // An assert counts as an error; it drops "line 1", an exception.
  console->CaptureLog("asserted", "", LogType::Assert);
  EXPECT_EQ(console->ErrorCount(), 499);
  EXPECT_EQ(console->MessageCount(), 501);
  console->Clear();
  EXPECT_TRUE(console->Entries().empty());
  EXPECT_EQ(console->ErrorCount() + console->MessageCount() + console->WarningCount(), 0);
}

TEST_F(DebugConsole, CapturesTheEngineLogAsItIsWritten) {
  // Hidden first, so that the exception further down can be seen to open the panel. The message
  // and the warning must leave it closed.
  console->HideDebug();
  engine::Log::Info("hello farm");
  engine::Log::Warning("mind the gap");
  EXPECT_FALSE(console->IsVisible());
  engine::Log::Exception("barn on fire", "\nat Barn.Burn()\n");
  engine::Log::Assert("hen count");
  ASSERT_EQ(console->Entries().size(), 3u);
  EXPECT_TRUE(console->IsVisible());
  // A key is the type's number, a colon, the text, a line break and the trace without its outer
  // line breaks. The break stays even when there is no trace.
  EXPECT_EQ(console->Entries()[0].key, "3:hello farm\n");
  EXPECT_EQ(console->Entries()[1].key, "4:barn on fire\nat Barn.Burn()");
  EXPECT_EQ(console->Entries()[2].type, LogType::Assert);
  EXPECT_EQ(console->MessageCount(), 1);
  EXPECT_EQ(console->ErrorCount(), 2);
  EXPECT_EQ(console->WarningCount(), 0);
  // A line from another thread arrives on the main thread with the next frame.
  std::thread([] { engine::Log::Error("from a worker"); }).join();
  // The join above makes sure that the line has been written before this frame starts, so one step
  // is enough.
  host.StepFrames(1);
  EXPECT_EQ(console->Entries().back().log, "from a worker");

  QZQuazoDebug::DisableDebugging();
  host.StepFrames(1);
  engine::Log::Error("nobody listens");
  // The console goes away with the frame after disabling, and a later log line does not bring it
  // back.
  EXPECT_EQ(QZQuazoDebugConsole::Instance(), nullptr);
}

TEST_F(DebugConsole, EntriesCarryTheirKeyIndentedLinesAndTabbedTrace) {
  console->CaptureLog("first\nsecond", "\n\nat A()\nat B()\n", LogType::Error);
  const auto& entry = console->Entries().back();
  EXPECT_EQ(entry.key, "0:first\nsecond\nat A()\nat B()");
  // The space goes in front of each line and not only the first. This is also why toggle labels
  // such as " boom" start with a space.
  EXPECT_EQ(entry.logSpaced, " first\n second");
  EXPECT_EQ(entry.stacktrace, "at A()\nat B()");
  EXPECT_EQ(entry.stacktraceTabed, "\tat A()\n\tat B()");
  console->CaptureLog("plain", "", LogType::Info);
  EXPECT_EQ(console->Entries().back().key, "3:plain\n");
}

TEST_F(DebugConsole, CollapseDrawsIdenticalEntriesOnceAndCountsTheReducedSet) {
  console->CaptureLog("boom", "at Farm()", LogType::Error);
  console->CaptureLog("boom", "at Farm()", LogType::Error);
  console->CaptureLog("boom", "at Barn()", LogType::Error);
  console->CaptureLog("hello", "", LogType::Info);
  host.StepFrames(2);
  EXPECT_EQ(Toggles().size(), 4u);
  EXPECT_NE(Find(" 3 Error(s)"), nullptr);
  EXPECT_NE(Find(" 1 Message(s)"), nullptr);

  // Identical means having the same key, trace included. The two entries from Farm become one and
  // the one from Barn stays apart, so three toggles remain in order of arrival and the errors drop
  // from 3 to 2.
  console->collapse = true;
  host.StepFrames(2);
  const auto toggles = Toggles();
  ASSERT_EQ(toggles.size(), 3u);
  EXPECT_EQ(toggles[0]->text, " boom");
  EXPECT_EQ(toggles[2]->text, " hello");
  EXPECT_EQ(toggles[0]->textColor, engine::Color::Red());
  EXPECT_EQ(toggles[2]->textColor, engine::Color::White());
  EXPECT_NE(Find(" 2 Error(s)"), nullptr);
}

TEST_F(DebugConsole, FiltersHideKindsAndAToggleOpensTheStackTrace) {
  console->CaptureLog("boom", "at Farm()", LogType::Error);
  console->CaptureLog("hello", "", LogType::Info);
  host.StepFrames(1);
  engine::GuiService::Recorder().Press(" 1 Error(s)");
  host.StepFrames(2);
  EXPECT_FALSE(console->filterLogMask.error);
  ASSERT_EQ(Toggles().size(), 1u);
  EXPECT_EQ(Toggles()[0]->text, " hello");
  // Counts still show what is held, so the button can bring the kind back.
  EXPECT_NE(Find(" 1 Error(s)"), nullptr);

  // A filtered entry has no toggle to press, so errors must be shown again before " boom" can be
  // opened.
  console->filterLogMask.error = true;
  engine::GuiService::Recorder().Press(" boom");
  host.StepFrames(2);
  EXPECT_TRUE(console->Entries().front().expanded);
  EXPECT_NE(Find("\tat Farm()"), nullptr);
}

TEST_F(DebugConsole, HidingShowsOneButtonAndAnErrorBringsThePanelBack) {
  host.StepFrames(1);
  engine::GuiService::Recorder().Press("Hide");
  host.StepFrames(2);
  EXPECT_FALSE(console->IsVisible());
  const engine::GuiElement* show = Find("Show debug console");
  ASSERT_NE(show, nullptr);
  EXPECT_FLOAT_EQ(show->rect.x, 10.0f);
  // The button's top edge lies 50 above the bottom of the 800 high screen, at 750.
  EXPECT_FLOAT_EQ(show->rect.y, 800.0f - 50.0f);
  EXPECT_EQ(Find("Hide"), nullptr);

  console->CaptureLog("just saying", "", LogType::Info);
  EXPECT_FALSE(console->IsVisible());
  // Of the two entries only the exception opens the panel again; a message leaves the user's
  // choice alone.
  console->CaptureLog("broken", "", LogType::Exception);
  EXPECT_TRUE(console->IsVisible());

  console->HideDebug();
  host.StepFrames(1);
  engine::GuiService::Recorder().Press("Show debug console");
  host.StepFrames(1);
  EXPECT_TRUE(console->IsVisible());
}

TEST_F(DebugConsole, ScalesItsPanelAndFontsToTheScreen) {
  engine::Screen::SetSize(2560, 1600);
  host.StepFrames(1);
  const engine::GuiElement* area = nullptr;
  // There is no break, so the area drawn last in the pass is the one measured.
  for (const auto& element : Pass()) {
    if (element.kind == engine::GuiElement::Kind::Area) area = &element;
  }
  ASSERT_NE(area, nullptr);
  EXPECT_FLOAT_EQ(area->rect.height, 300.0f);
  EXPECT_FLOAT_EQ(area->rect.width, 2540.0f);
  // On this screen of twice the usual size the panel starts at 1600 - 300 - 20 = 1280, which
  // leaves 20 free below it. Its width is the screen's 2560 less 20.
  EXPECT_FLOAT_EQ(area->rect.y, 1600.0f - 300.0f - 20.0f);
  const engine::GuiElement* hide = Find("Hide");
  ASSERT_NE(hide, nullptr);
  EXPECT_EQ(hide->fontSize, 30);
  EXPECT_FLOAT_EQ(hide->rect.width, 150.0f);
  EXPECT_FLOAT_EQ(hide->rect.height, 40.0f);
  EXPECT_EQ(Find("Collapse")->fontSize, 30);
}

TEST_F(DebugConsole, OneConsoleThatOutlivesSceneChanges) {
  // Debugging is already on from SetUp, so this second call must find the existing console and not
  // create another.
  QZQuazoDebug::EnableDebugging();
  host.StepFrames(1);
  int consoles = 0;
  // The console's object is a root of the persistent scene, which is what lets it survive the
  // scene change below.
  for (engine::SceneObject* root : host.GetWorld().Scenes().PersistentScene().GetRootObjects()) {
    if (root->Name() == QZQuazoDebug::kObjectName) ++consoles;
  }
  EXPECT_EQ(consoles, 1);
  EXPECT_EQ(QZQuazoDebugConsole::Instance(), console);
  host.GetWorld().Scenes().RegisterScene("Next", [](engine::Scene) {});
  host.GetWorld().Scenes().LoadScene("Next");
  host.StepFrames(1);
  EXPECT_EQ(QZQuazoDebugConsole::Instance(), console);
  EXPECT_TRUE(QZQuazoDebug::IsDebugEnabled());
  QZQuazoDebug::DisableDebugging();
  // The object is still there until a frame has passed, so the checks for its absence need this
  // step.
  host.StepFrames(1);
  EXPECT_FALSE(QZQuazoDebug::IsDebugEnabled());
  EXPECT_EQ(engine::ObjectFinder::Find(QZQuazoDebug::kObjectName), nullptr);
  // With none, nothing happens.
  QZQuazoDebug::DisableDebugging();
  host.StepFrames(1);
}

}  // namespace
