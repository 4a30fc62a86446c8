/*
 * Steps a MainThreadQueue by hand, passing chosen times to RunDue, and checks when and in what
 * order posted actions run. A delay counts from the time of the latest RunDue, so the tests with
 * delays call it once to set the clock before they post. Actions run inside RunDue on the calling
 * thread, which is why plain ints and vectors can record them.
 */
#include "engine/threads/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Frames of 1/64 s keep every time in the test exact in binary.
constexpr double kFrame = 1.0 / 64.0;

TEST(MainThreadQueue, DelayedActionsRunOnTheFirstFrameAtOrAfterTheirTime) {
  MainThreadQueue queue;
  int frame = 0;
  int halfSecondRanOn = -1;
  int quarterRanOn = -1;

  queue.RunDue(0.0);
  queue.PostDelayed([&] { halfSecondRanOn = frame; }, 0.5);
  for (frame = 1; frame <= 40; ++frame) {
    queue.RunDue(frame * kFrame);
    // Posted during frame 8, whose time is 0.125 s.
    if (frame == 8) queue.PostDelayed([&] { quarterRanOn = frame; }, 0.25);
  }
  EXPECT_EQ(halfSecondRanOn, 32);  // 0.5 s
  // Due at 0.125 + 0.25 = 0.375 s, which is frame 24 of 1/64 s.
  EXPECT_EQ(quarterRanOn, 24);     // 0.375 s
}

TEST(MainThreadQueue, RunsImmediateThenDueDelayedActionsInPostOrder) {
  MainThreadQueue queue;
  std::vector<std::string> ran;
  queue.RunDue(1.0);
  queue.PostDelayed([&] { ran.push_back("delayed a"); }, 0.5);
  queue.Post([&] { ran.push_back("now 1"); });
  queue.PostDelayed([&] { ran.push_back("delayed b"); }, 0.25);
  queue.PostDelayed([&] { ran.push_back("zero delay"); }, 0.0);
  queue.Post([&] { ran.push_back("now 2"); });

  // With the clock at 1.0, "zero delay" is due at once and keeps its place between the immediate
  // actions, "delayed b" is due at 1.25 and "delayed a" at 1.5.
  queue.RunDue(1.25);
  EXPECT_EQ(ran, (std::vector<std::string>{"now 1", "zero delay", "now 2", "delayed b"}));
  queue.RunDue(1.5);
  EXPECT_EQ(ran.back(), "delayed a");
  EXPECT_EQ(queue.PendingCount(), 0u);
}

TEST(MainThreadQueue, ActionsPostedWhileRunningWaitForTheNextFrame) {
  MainThreadQueue queue;
  int runs = 0;
  queue.Post([&] {
    ++runs;
    queue.Post([&] { ++runs; });
  });
  queue.RunDue(0.0);
  EXPECT_EQ(runs, 1);
  queue.RunDue(kFrame);
  EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueue, AcceptsActionsFromOtherThreadsAndSurvivesAThrow) {
  MainThreadQueue queue;
  int ran = 0;
  std::vector<std::thread> posters;
  for (int t = 0; t < 4; ++t) {
    posters.emplace_back([&] {
      // The threads merely post; the increments happen later in RunDue on this thread, so ran
      // needs no atomic.
      for (int i = 0; i < 100; ++i) queue.Post([&] { ++ran; });
    });
  }
  for (auto& poster : posters) poster.join();
  queue.Post([] { throw std::runtime_error("action failed"); });
  // Posted behind the throwing action, so a total of 4 * 100 + 1 shows that the rest of the batch
  // still ran.
  queue.Post([&] { ++ran; });

  test::LogCapture log;
  queue.RunDue(0.0);
  EXPECT_EQ(ran, 401);
  EXPECT_EQ(log.Count(LogType::Exception), 1);
  EXPECT_TRUE(log.Contains("action failed"));
}

}  // namespace
