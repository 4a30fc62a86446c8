/*
 * Drives the thread manager in both directions: work sent to pool threads and actions queued for
 * the main thread. A headless host steps frames by hand, and the tests depend on it, because freed
 * pool slots are refilled and queued actions run only as frames pass. Gates hold pool actions
 * still so that the thread count can be read at a known moment.
 */
#include "framework/data/QZBaseThreadManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/Clock.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"
#include "support/Waits.h"

using QZ::Base::QZBaseThreadManager;

namespace {

// Frames of 1/64 s keep every game time in these tests exact in binary.
constexpr double kFps = 64.0;

// A latch the pool actions wait on, so the test decides when they finish.
class Gate {
 public:
  void Wait() {
    std::unique_lock lock(mutex_);
    // The predicate lets a waiter that arrives after Open pass straight through, and it sends
    // spurious wake-ups back to sleep.
    opened_.wait(lock, [this] { return open_; });
  }
  void Open() {
    {
      std::lock_guard lock(mutex_);
      // Set under the mutex, so a waiter cannot miss the notification between testing the flag and
      // going to sleep.
      open_ = true;
    }
    opened_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

using test::StepUntilWithin;
using test::WaitWithin;

TEST(QZBaseThreadManager, TenActionsRunAsEightAndThenTwoAndAFailureFreesItsSlot) {
  engine::HeadlessHost host({}, kFps);
  test::LogCapture log;
  Gate failGate;
  Gate workGate;
  std::atomic<int> done{0};
  std::atomic<bool> ranOnMainThread{false};
  const auto mainThread = std::this_thread::get_id();

  QZBaseThreadManager::RunAsync([&] {
    failGate.Wait();
    throw std::runtime_error("request object dispose failed");
  });
  // Nine more after the failing action make ten: eight take slots and two wait.
  for (int i = 0; i < 9; ++i) {
    QZBaseThreadManager::RunAsync([&] {
      if (std::this_thread::get_id() == mainThread) ranOnMainThread = true;
      workGate.Wait();
      ++done;
    });
  }
  EXPECT_EQ(QZBaseThreadManager::NumThreads(), 8);
  host.StepFrames(3);
  EXPECT_EQ(QZBaseThreadManager::NumThreads(), 8);

  // The failing action gives its slot back; the next frame hands one waiting action over.
  failGate.Open();
  // No frame is stepped during this wait, so the count can rest at 7 without being topped up. The
  // log is read right after it, so the failure has to be logged before the slot is given back.
  ASSERT_TRUE(WaitWithin([] { return QZBaseThreadManager::NumThreads() == 7; }));
  EXPECT_TRUE(log.Contains("request object dispose failed"));
  host.StepFrames(1);
  EXPECT_EQ(QZBaseThreadManager::NumThreads(), 8);
  host.StepFrames(2);
  EXPECT_EQ(QZBaseThreadManager::NumThreads(), 8);

  workGate.Open();
  // Frames must pass here, since one of the nine actions is still waiting for a slot.
  ASSERT_TRUE(StepUntilWithin(host, [&] { return done == 9 && QZBaseThreadManager::NumThreads() == 0; }));
  EXPECT_FALSE(ranOnMainThread);
  EXPECT_NE(engine::ObjectFinder::Find("QZBaseThreadManager"), nullptr);
}

TEST(QZBaseThreadManager, ADelayedMainThreadActionRunsInTheFirstFrameItsGameTimeHasCome) {
  struct Case {
    double timeScale;
    float delay;
    // Frame 8 is 0.125 s, so a 0.5 s delay falls due at 0.625 s, which is frame 40 (0.625 * 64).
    // At half speed a frame adds 1/128 s, so the same delay takes 64 frames: 8 + 64 = 72. A
    // negative delay is already due and runs in the next frame.
    int64_t expectedFrame;
  };
  // Queued after frame 8 (game time 0.125 s at full speed).
  const std::vector<Case> cases = {
      {1.0, 0.5f, 40},
      {1.0, 1.0f / 64.0f, 9},
      {0.5, 0.5f, 72},  // game time, not real time
      {1.0, -1.0f, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " delay " << c.delay);
    engine::HeadlessHost host({}, kFps);
    host.StepFrames(8);
    engine::Time::SetTimeScale(static_cast<float>(c.timeScale));
    int64_t ranOn = -1;
    QZBaseThreadManager::QueueOnMainThread([&] { ranOn = engine::Time::frameCount(); }, c.delay);
    // The slowest case needs 64 frames; the bound of 100 makes an action that never runs fail with
    // -1 instead of looping for ever.
    for (int i = 0; i < 100 && ranOn < 0; ++i) host.StepFrames(1);
    EXPECT_EQ(ranOn, c.expectedFrame);
  }
}

TEST(QZBaseThreadManager, QueuedActionsRunInTheNextFrameInOrderAndMayQueueMore) {
  engine::HeadlessHost host({}, kFps);
  std::vector<std::pair<int, int64_t>> ran;
  test::LogCapture log;
  QZBaseThreadManager::QueueOnMainThread([&] {
    ran.emplace_back(1, engine::Time::frameCount());
    // Queued while frame 1 is running its actions, so it belongs to frame 2, behind action 2.
    QZBaseThreadManager::QueueOnMainThread([&] { ran.emplace_back(3, engine::Time::frameCount()); });
  });
  QZBaseThreadManager::QueueOnMainThread([] { throw std::runtime_error("bad main-thread action"); });
  QZBaseThreadManager::QueueOnMainThread([&] { ran.emplace_back(2, engine::Time::frameCount()); });
  EXPECT_TRUE(ran.empty());

  host.StepFrames(2);
  EXPECT_EQ(ran, (std::vector<std::pair<int, int64_t>>{{1, 1}, {2, 1}, {3, 2}}));
  EXPECT_TRUE(log.Contains("bad main-thread action"));
}

TEST(QZBaseThreadManager, PoolActionsHandWorkBackToTheMainThread) {
  engine::HeadlessHost host({}, kFps);
  const auto mainThread = std::this_thread::get_id();
  bool ranOnMain = false;
  // Plain variables are enough here, because the pool action only queues and the queued actions do
  // the writing on the main thread.
  int back = 0;
  QZBaseThreadManager::RunAsync([&] {
    QZBaseThreadManager::QueueOnMainThread([&] {
      ranOnMain = std::this_thread::get_id() == mainThread;
      ++back;
    });
    QZBaseThreadManager::QueueOnMainThread([&] { ++back; }, 0.25f);
  });
  ASSERT_TRUE(StepUntilWithin(host, [&] { return back == 2; }));
  EXPECT_TRUE(ranOnMain);
}

}  // namespace
