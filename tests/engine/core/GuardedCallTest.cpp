/*
 * Runs one table of throwing bodies, from a standard exception to a string literal, through
 * GuardedCall and then through the engine code that calls handlers, hooks and scene builders. Each
 * body must be turned into a message, and the work queued after it must still happen. LogCapture
 * supplies the logged text that the last two tests compare.
 */
#include "engine/core/GuardedCall.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/loop/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

struct NotAnException {};

struct ThrowCase {
  const char* name;
  std::function<void()> body;
  // The text of what() for a standard exception; a thrown value of another type carries no
  // readable text and gets the fixed wording.
  std::string message;
};

const std::vector<ThrowCase>& ThrowCases() {
  static const std::vector<ThrowCase> cases = {
      {"std exception", [] { throw std::runtime_error("bad state"); }, "bad state"},
      {"int", [] { throw 7; }, "unknown exception"},
      {"plain struct", [] { throw NotAnException{}; }, "unknown exception"},
      {"string literal", [] { throw "text"; }, "unknown exception"},
  };
  return cases;
}

TEST(GuardedCall, EveryKindOfThrowIsCaughtAndDescribed) {
  for (const auto& c : ThrowCases()) {
    SCOPED_TRACE(c.name);
    std::string seen;
    EXPECT_FALSE(GuardedCall(c.body, [&](const std::string& message) { seen = message; }));
    EXPECT_EQ(seen, c.message);
  }
  bool called = false;
  // The success path: the result is true and the error callback is not run.
  EXPECT_TRUE(GuardedCall([] {}, [&](const std::string&) { called = true; }));
  EXPECT_FALSE(called);
}

TEST(GuardedCall, TheLoggingFormNamesItsContext) {
  test::LogCapture log;
  EXPECT_FALSE(GuardedCall("Loading the barn threw", [] { throw 3; }));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].type, LogType::Exception);
  EXPECT_EQ(log.Lines()[0].text, "Loading the barn threw: unknown exception");
  // The same text extraction also works on a stored exception_ptr, outside a catch block.
  EXPECT_EQ(ExceptionMessage(std::make_exception_ptr(std::logic_error("gone"))), "gone");
}

// The callers that run other people's code: one failure of any type is logged and the rest run.
TEST(GuardedCall, AFailingCallbackOfAnyTypeNeverStopsTheOthers) {
  for (const auto& c : ThrowCases()) {
    SCOPED_TRACE(c.name);
    HeadlessHost host;
    World& world = host.GetWorld();
    test::LogCapture log;
    std::vector<std::string> ran;

    Event<> event;
    // The throwing handler goes in first, so "handler" can only appear if the raise went on past
    // the failure.
    event.Add([&] { c.body(); });
    event.Add([&] { ran.push_back("handler"); });
    event.Raise();

    // The failing hook is registered ahead of the good one and with the lower number, for the same
    // reason.
    world.AddFrameHook(FramePhase::Tweens, 0, [&] { c.body(); });
    world.AddFrameHook(FramePhase::Tweens, 1, [&] { ran.push_back("hook"); });
    world.Scenes().RegisterScene("Broken", [&](Scene) { c.body(); });
    world.Scenes().LoadScene("Broken");
    host.StepFrames(1);

    EXPECT_EQ(ran, (std::vector<std::string>{"handler", "hook"}));
    EXPECT_TRUE(log.Contains("Event handler threw: " + c.message));
    EXPECT_TRUE(log.Contains("Frame hook threw: " + c.message));
    EXPECT_TRUE(log.Contains("Building scene 'Broken' threw: " + c.message));
  }
}

}  // namespace
