/*
 * Feeds script text to ParseScriptSteps and checks the steps or the error message that come back.
 * Accepted text yields one ScriptStep per command, whose fields depend on its kind. Rejected text
 * yields an empty result and fills the error string with the line number and the expected form.
 * One wraps the parser for single-line input, and the longer scripts call it directly to check
 * timing across lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/ScriptSteps.h"
#include "support/MathExpect.h"

using namespace engine;
using engine::testing::Near;
using Kind = ScriptStep::Kind;
using Timing = ScriptStep::Timing;

namespace {

// Expects exactly one step. A failed parse is recorded as a test failure, and a default step is
// returned so that the caller's checks still run without reading an empty result.
ScriptStep One(const std::string& line) {
  std::string error;
  auto steps = ParseScriptSteps(line, error);
  EXPECT_TRUE(steps) << error;
  EXPECT_EQ(steps ? steps->size() : 0u, 1u);
  return steps && !steps->empty() ? steps->front() : ScriptStep{};
}

// The table covers how the rest of a line is split. An unquoted name keeps its inner spaces, as in
// Farm/Barn Door, while quotes are dropped and group words. A # starts a comment, and the spaces
// before it go too, but inside quotes it is plain text: "Retrying... #1" stays whole.
TEST(ScriptSteps, EachLineIsOneStepOfTheOneGrammar) {
  struct Case {
    const char* line;
    Kind kind;
    const char* text;
    const char* value;
  } cases[] = {
      {"tap-object Farm/Barn Door", Kind::TapObject, "Farm/Barn Door", ""},
      {"click \"Canvas/Start Button\"", Kind::Click, "Canvas/Start Button", ""},
      {"release", Kind::Release, "", ""},
      {"type Canvas/Name \"Jo Li\"", Kind::Type, "Canvas/Name", "Jo Li"},
      {"link Canvas/Terms privacy", Kind::Link, "Canvas/Terms", "privacy"},
      {"guihold 4 Scroll Down", Kind::GuiHold, "Scroll Down", ""},
      {"wait scene Farm Yard", Kind::WaitScene, "Farm Yard", ""},
      {"wait object Canvas/Panel", Kind::WaitObject, "Canvas/Panel", ""},
      {"wait log \"Retrying... #1\"", Kind::WaitLog, "Retrying... #1", ""},
      {"wait log Data fetched!   # a comment", Kind::WaitLog, "Data fetched!", ""},
      {"wait event OnDataFetchStartedEvent", Kind::WaitEvent, "OnDataFetchStartedEvent", ""},
      {"expect log Barn OnTouch finger 0", Kind::ExpectLog, "Barn OnTouch finger 0", ""},
      {"expect no log Barn", Kind::ExpectNoLog, "Barn", ""},
      {"expect setting Coins 12", Kind::ExpectSetting, "Coins", "12"},
      {"expect setting Name \"Red Barn\"", Kind::ExpectSetting, "Name", "Red Barn"},
      {"expect file saves/farm.json", Kind::ExpectFile, "saves/farm.json", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ScriptStep step = One(c.line);
    EXPECT_EQ(step.kind, c.kind);
    EXPECT_EQ(step.text, c.text);
    EXPECT_EQ(step.value, c.value);
    // No line in the table has an at or after prefix, so the timing stays at its default.
    EXPECT_EQ(step.timing, Timing::Next);
  }
}

// One script mixes prefixed and plain lines, so the indexes below follow the order of its nine
// lines.
TEST(ScriptSteps, TimesWaitsAndTheTwoDrags) {
  std::string error;
  auto steps = ParseScriptSteps(
      "at 1.5 tap 10 20 2\n"
      "after 0.25 wait log ready timeout 3\n"
      "wait 0.5\n"
      "hold 1\n"
      "at 4\n"
      "drag 1 30 40 0.5\n"
      "drag Canvas/Slider 100 -5\n"
      "wait object Canvas/Done\n"
      "back\n",
      error);
  ASSERT_TRUE(steps) << error;
  ASSERT_EQ(steps->size(), 9u);
  const auto& s = *steps;
  EXPECT_EQ(s[0].timing, Timing::At);
  EXPECT_DOUBLE_EQ(s[0].time, 1.5);
  EXPECT_EQ(s[0].finger, 2);
  EXPECT_TRUE(Near(s[0].position, {10, 20}));
  EXPECT_EQ(s[1].timing, Timing::After);
  EXPECT_DOUBLE_EQ(s[1].time, 0.25);
  EXPECT_DOUBLE_EQ(s[1].timeout, 3.0);
  EXPECT_EQ(s[1].text, "ready");
  // A bare wait or hold becomes a Time step counted from what came before, and a bare at becomes
  // one with an absolute time.
  EXPECT_EQ(s[2].kind, Kind::Time);
  EXPECT_EQ(s[2].timing, Timing::After);
  EXPECT_DOUBLE_EQ(s[2].time, 0.5);
  EXPECT_EQ(s[3].kind, Kind::Time);
  EXPECT_EQ(s[4].kind, Kind::Time);
  EXPECT_EQ(s[4].timing, Timing::At);
  // The first word after drag picks the kind: the number 1 gives a finger drag with a duration, a
  // path gives a UiDrag whose position holds the offset.
  EXPECT_EQ(s[5].kind, Kind::Drag);
  EXPECT_DOUBLE_EQ(s[5].seconds, 0.5);
  EXPECT_EQ(s[6].kind, Kind::UiDrag);
  EXPECT_EQ(s[6].text, "Canvas/Slider");
  EXPECT_TRUE(Near(s[6].position, {100, -5}));
  EXPECT_DOUBLE_EQ(s[7].timeout, ScriptStep::kDefaultTimeout);
  EXPECT_EQ(s[8].kind, Kind::Key);
  EXPECT_EQ(s[8].key, KeyCode::Escape);
  // A UiDrag does not count as input here, although the finger drag and the back key do.
  EXPECT_TRUE(s[0].IsInput() && s[5].IsInput() && !s[6].IsInput() && s[8].IsInput());
  EXPECT_TRUE(s[1].IsWait() && !s[1].IsExpect());
}

TEST(ScriptSteps, ABadLineIsNamedWithWhatWasExpected) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"wait scene", "line 1: expected 'wait scene <name> [timeout <seconds>]'"},
      {"wait log ready timeout soon", "line 1: expected 'wait log <text> [timeout <seconds>]'"},
      {"wait forever and ever", "line 1: expected 'wait <seconds>' or 'wait scene|object|log|event <what> [timeout <s>]'"},
      {"wait", "line 1: expected 'wait <seconds>'"},
      {"hold", "line 1: expected 'hold <seconds>'"},
      {"expect setting Coins", "line 1: expected 'expect setting <key> <value>'"},
      {"expect log", "line 1: expected 'expect log <text>'"},
      {"expect rain", "line 1: expected 'expect log|no log|setting|file ...'"},
      {"drag Canvas/Slider 1", "line 1: expected 'drag <finger> <x> <y> <seconds>'"},
      {"drag Canvas/Slider 1 far", "line 1: expected 'drag <path> <dx> <dy>'"},
      {"scrollto Canvas/Wheel three", "line 1: expected 'scrollto <path> <index>'"},
      {"guihold 0 Down", "line 1: expected 'guihold <frames> <label>'"},
      {"tap 1 2\n\ndance", "line 3: unknown command 'dance'"},
      {"after -1 tap 1 2", "line 1: expected 'after <seconds>'"},
      // Numbers out of a finger's or a float's range, or no number at all.
      {"down 1e10 1 2", "line 1: expected 'down <finger> <x> <y>'"},
      {"move 0 nan 1", "line 1: expected 'move <finger> <x> <y>'"},
      {"mousemove 1 1e300", "line 1: expected 'mousemove <x> <y>'"},
      {"wait inf", "line 1: expected 'wait <seconds>'"},
      {"wait log ready timeout -2", "line 1: expected 'wait log <text> [timeout <seconds>]'"},
      {"at 2\nafter 1\nat 2.5", "line 3: expected 'at <seconds>' no earlier than the lines before"},
      {"drag 0 1 2 1\nat 0.5", "line 2: expected 'at <seconds>' no earlier than the lines before"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    // The whole script is refused on a bad line, even when valid lines come before it.
    EXPECT_FALSE(ParseScriptSteps(c.text, error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
