/*
 * Runs whole script sessions on headless hosts: waits, expectations on the log, settings and
 * files, the trace file, and the digest of a world. A test causes something in a known frame
 * through a hook, lets the session run and compares the frames in which steps were done. Failures
 * are gathered by the session as texts that name the script and line, and only a wait that times
 * out stops the run; a failed expectation does not.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/loop/EventNotices.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/scene/SceneManager.h"
#include "engine/platform/StoredSettings.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/RunTrace.h"
#include "engine/testing/ScriptSession.h"
#include "engine/testing/WorldDigest.h"
#include "support/TempDir.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Gives the script the name farm.txt, which the failure texts are expected to begin with. A parse
// error fails the test and yields an empty script, so the caller can go on.
InputScript Script(const std::string& text) {
  std::string error;
  auto script = InputScript::Parse(text, error, "farm.txt");
  EXPECT_TRUE(script) << error;
  return script ? *script : InputScript{};
}

// Helpers without a host, for tests that need several hosts one after another or with different
// frame lengths.
class Sessions : public ::testing::Test {
 protected:
  // Runs `action` in the frame numbered `frame`, as the game would.
  void InFrame(HeadlessHost& on, int64_t frame, std::function<void()> action) {
    World& world = on.GetWorld();
    // The hook stays registered and compares the frame number each time. It refers to the world
    // but holds its own copy of the action, so the caller's copy may go away.
    world.AddFrameHook(FramePhase::Tweens, 0, [&world, frame, action] {
      if (world.GetClock().frameCount == frame) action();
    });
  }
  // The frame each step was done in, by line.
  void Track(HeadlessHost& on, ScriptSession& session) {
    doneIn.clear();
    // The callback writes into the fixture and reads the clock of the host, so both have to
    // outlive the run. Call Track before running, or earlier steps are missed.
    session.StepDone.Add([this, &on](const ScriptStep*, std::string) { doneIn.push_back(on.GetWorld().GetClock().frameCount); });
  }

  std::vector<int64_t> doneIn;
};

// One world at a time: tests that make their own hosts do not use this one.
class OneHost : public Sessions {
 protected:
  HeadlessHost host{{}, 10.0};  // 0.1 s frames
};

// A wait is done in the frame that made it true, and the step after it runs in time for the next
// frame, whether or not the frames are kept to the wall clock (as while a download runs).
TEST_F(Sessions, AWaitResolvesInTheFrameOfWhatItWaitsFor) {
  // Each wait is paired with the action that fulfils it. The action runs in frame 4, and both
  // steps must be done in that frame: the wait because it came true, the tap so that it is ready
  // for frame 5.
  struct Case {
    const char* wait;
    std::function<void()> cause;
  } cases[] = {
      {"wait scene Farm", [] { World::Current().Scenes().LoadScene("Farm"); }},
      {"wait object Yard/Barn", [] { ObjectFinder::Find("Yard")->GetTransform()->Find("Barn")->GetSceneObject()->SetActive(true); }},
      {"wait log The barn is built", [] { Log::Info("The barn is built, says the farmer"); }},
      {"wait event OnBarnBuilt", [] { EventNotices::Report("OnBarnBuilt"); }},
  };
  for (const bool paced : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.wait) + (paced ? ", paced" : ""));
      HeadlessHost on({}, paced ? 1000.0 : 10.0);  // paced frames are short, to keep the test quick
      World& world = on.GetWorld();
      // A check that returns true asks for frames paced to the wall clock, the second mode in
      // which the same frame numbers must come out.
      if (paced) world.AddPacingCheck([] { return true; });
      world.Scenes().RegisterScene("Farm", [](Scene) { SceneObject::Create("Field"); });
      SceneObject* yard = SceneObject::Create("Yard");
      // Exists from the start but inactive, so the wait for the object must not be satisfied
      // before frame 4 activates it.
      SceneObject::Create("Barn", yard->GetTransform())->SetActive(false);
      EventNotices::Report("OnBarnBuilt");  // before anyone listens: not seen
      ScriptSession session(on, Script(std::string(c.wait) + "\ntap 5 5\n"));
      Track(on, session);
      InFrame(on, 4, c.cause);
      // Given in frame lengths, so both speeds get the same eight frames, with room to spare after
      // frame 4.
      session.Run(8 * on.FrameTime());
      EXPECT_TRUE(session.Passed()) << (session.Failures().empty() ? "" : session.Failures().front());
      EXPECT_EQ(doneIn, (std::vector<int64_t>{4, 4}));
    }
  }
}

TEST_F(OneHost, AWaitThatTimesOutStopsTheRunNamingItsLine) {
  ScriptSession session(host, Script("# waits for a barn that never comes\nwait object Barn timeout 0.5\ntap 1 1\n"));
  test::LogCapture log;
  // The timeout of 0.5 s ends the run after 5 frames of 0.1 s, although 5 seconds, or 50 frames,
  // were allowed.
  EXPECT_EQ(session.Run(5.0), 5);
  EXPECT_TRUE(session.Stopped());
  EXPECT_FALSE(session.Finished());
  EXPECT_EQ(session.Failures(),
            (std::vector<std::string>{"farm.txt line 2: wait object Barn: timed out after 0.5 s; there is no active object of that path"}));
  EXPECT_TRUE(log.Contains("farm.txt line 2: wait object Barn: timed out"));
  host.StepFrames(2);
  EXPECT_EQ(Input::TouchCount(), 0);  // the tap after it never ran
}

TEST_F(OneHost, AWaitTimesOutOnTheFramesClockAndSaysWhatItSaw) {
  ScriptSession session(host, Script("wait scene Farm timeout 0.3\n"));
  // 0.3 s at 0.1 s a frame gives 3 frames out of the 10 allowed.
  EXPECT_EQ(session.Run(1.0), 3);
  ASSERT_EQ(session.Failures().size(), 1u);
  EXPECT_NE(session.Failures()[0].find("the active scene is"), std::string::npos) << session.Failures()[0];
}

TEST_F(OneHost, ExpectationsPassOrSayWhatWasFound) {
  // The one file that the file expectations can find; the settings below cover an int, a float and
  // a text.
  std::ofstream(host.GetWorld().DataDir() / "save.json") << "{}";
  StoredSettings::SetInt("Coins", 12);
  StoredSettings::SetFloat("Volume", 0.5f);
  StoredSettings::SetString("Barn", "Red Barn");
  struct Case {
    const char* step;
    const char* found;  // empty: the step passes
  } cases[] = {
      {"expect log barn was built", ""},
      {"expect log cow", "not in the 1 log lines since the last log step; the last: 'The barn was built'"},
      {"expect no log cow", ""},
      {"expect no log barn", "found 'The barn was built'"},
      {"expect setting Coins 12", ""},
      {"expect setting Coins 13", "it is '12'"},
      {"expect setting Volume 0.5", ""},
      {"expect setting Barn \"Red Barn\"", ""},
      {"expect setting Barn Red", "it is 'Red Barn'"},
      {"expect setting Hens 3", "there is no such setting"},
      {"expect file save.json", ""},
      {"expect file missing.json", "no such file in the data folder; it holds:"},
      {"expect file ../save.json", "the name must stay inside the data folder"},
      {"expect file /etc/hostname", "the name must stay inside the data folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    ScriptSession session(host, Script(std::string("\n") + c.step));
    // Logged after the session is created, because log steps see only what came since then:
    // exactly one line per case.
    Log::Info("The barn was built");
    // Expectations are decided at once, so one Advance finishes the script without a single frame.
    session.Advance();
    EXPECT_TRUE(session.Finished());
    if (*c.found) {
      ASSERT_EQ(session.Failures().size(), 1u);
      EXPECT_EQ(session.Failures()[0].rfind("farm.txt line 2: ", 0), 0u) << session.Failures()[0];
      EXPECT_NE(session.Failures()[0].find(c.found), std::string::npos) << session.Failures()[0];
    } else {
      EXPECT_TRUE(session.Passed()) << session.Failures()[0];
    }
  }
}

TEST_F(OneHost, LogStepsReadTheLogInOrderAndAFailedCheckDoesNotStopTheRun) {
  // A log step reads on from where the last match ended. The first takes "two", the second the
  // "one" after it, and the third finds 0 lines left and fails. The tap still runs.
  ScriptSession session(host, Script("expect log two\nexpect log one\nexpect log two\nafter 0.2 tap 3 3\n"));
  Log::Info("one");
  Log::Info("two");
  Log::Info("one");
  // All 5 frames run, so the failed check did not cut the session short.
  EXPECT_EQ(session.Run(0.5), 5);
  EXPECT_TRUE(session.Finished());
  ASSERT_EQ(session.Failures().size(), 1u);
  EXPECT_EQ(session.Failures()[0].rfind("farm.txt line 3: expect log two: not in the 0 log lines", 0), 0u)
      << session.Failures()[0];
}

TEST_F(OneHost, TheTraceHoldsScenesEventsStepsAndLogLinesWithTheirFrames) {
  test::TempDir dir;
  World& world = host.GetWorld();
  world.Scenes().RegisterScene("Farm", [](Scene) {});
  ScriptSession session(host, Script("wait scene Farm\nafter 0.2 tap 1 1\n"));
  {
    // The trace lives in an inner block, so it is destroyed before the file is read back.
    RunTrace trace(world, dir.Path() / "trace.jsonl");
    ASSERT_TRUE(trace.IsOpen());
    // Needed before the run: the trace gets the steps from the session, while scenes, events and
    // log lines come from the world.
    trace.Follow(session);
    InFrame(host, 2, [] {
      World::Current().Scenes().LoadScene("Farm");
      EventNotices::Report("OnFarmOpened");
      Log::Warning("Mind the \"goose\"");
    });
    session.Run(0.5);
  }
  std::ifstream in(dir.Path() / "trace.jsonl");
  std::vector<std::string> seen;
  for (std::string line; std::getline(in, line);) {
    const auto entry = nlohmann::json::parse(line);
    // Flattens an entry into one short text, such as "2 scene Farm". The fields differ by kind, so
    // each is added only if the entry has it.
    std::string what = std::to_string(entry["frame"].get<int64_t>()) + " " + entry["kind"].get<std::string>() + " ";
    if (entry.contains("name")) what += entry["name"].get<std::string>();
    if (entry.contains("text")) what += entry["level"].get<std::string>() + " " + entry["text"].get<std::string>();
    if (entry.contains("step")) what += std::to_string(entry["line"].get<int>()) + " " + entry["step"].get<std::string>() + " " +
                                        entry["outcome"].get<std::string>();
    // Frame and time must agree; the small tolerance absorbs rounding in the sum of frame lengths.
    EXPECT_NEAR(entry["time"].get<double>(), 0.1 * static_cast<double>(entry["frame"].get<int64_t>()), 1e-9) << line;
    seen.push_back(what);
  }
  // The scene comes after the event and the log line although its load was requested first, so
  // loading takes effect later in the frame. The tap is due at 0.2 + 0.2 = 0.4, that is frame 4,
  // and is done at the end of frame 3 to be ready for it.
  EXPECT_EQ(seen, (std::vector<std::string>{"2 event OnFarmOpened", "2 log " + std::string(LogTypeName(LogType::Warning)) +
                                                                           " Mind the \"goose\"",
                                            "2 scene Farm", "2 step 1 wait scene Farm done", "3 step 2 tap done"}));
}

TEST_F(Sessions, TheDigestFollowsObjectsTransformsAndSettings) {
  // Builds the same small world on any host, so that two digests differ only through the change
  // applied afterwards.
  auto build = [](HeadlessHost& on) {
    SceneObject* barn = SceneObject::Create("Barn");
    barn->GetTransform()->SetPosition({1, 2, 3});
    SceneObject::Create("Door", barn->GetTransform());
    StoredSettings::SetInt("Coins", 3);
    on.StepFrames(2);
    return barn;
  };
  std::string digest;
  {
    // The first host is gone before the second one is made; only its digest text is carried over.
    HeadlessHost first;
    build(first);
    digest = WorldDigest(first.GetWorld());
    EXPECT_EQ(digest.size(), 16u);
    // Taking a digest must not alter the world, so a second one is equal.
    EXPECT_EQ(WorldDigest(first.GetWorld()), digest);
  }
  struct Case {
    const char* change;
    std::function<void(SceneObject*)> apply;
    bool same;
  } cases[] = {
      {"nothing", [](SceneObject*) {}, true},
      {"a moved barn", [](SceneObject* barn) { barn->GetTransform()->SetPosition({1, 2, 3.5f}); }, false},
      {"a hidden door", [](SceneObject* barn) { barn->GetTransform()->GetChild(0)->GetSceneObject()->SetActive(false); }, false},
      {"another setting", [](SceneObject*) { StoredSettings::SetInt("Coins", 4); }, false},
      {"one more object", [](SceneObject*) { SceneObject::Create("Hen"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    HeadlessHost second;
    // The change comes after the frames in build, so the digest must read the current state
    // without another frame.
    c.apply(build(second));
    EXPECT_EQ(WorldDigest(second.GetWorld()) == digest, c.same);
  }
}

}  // namespace
