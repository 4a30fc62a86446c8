/*
 * Checks how a ThreadPool treats exceptions, its default size and the work left at destruction.
 * Work items report back through variables of the test, which are read after WaitIdle or after the
 * pool is gone.
 */
#include "engine/threads/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

#include "engine/core/Log.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

TEST(ThreadPool, AThrowingWorkItemIsLoggedAndThePoolKeepsRunning) {
  test::LogCapture log;
  ThreadPool pool(2);
  std::atomic<int> done{0};
  ASSERT_TRUE(pool.QueueWorkItem([] { throw std::runtime_error("boom in a work item"); }));
  // An int carries no message, so this one is logged as an unknown exception.
  ASSERT_TRUE(pool.QueueWorkItem([] { throw 42; }));
  for (int i = 0; i < 100; ++i) pool.QueueWorkItem([&] { ++done; });
  pool.WaitIdle();

  EXPECT_EQ(done.load(), 100);
  EXPECT_EQ(log.Count(LogType::Exception), 2);
  EXPECT_TRUE(log.Contains("boom in a work item"));
  EXPECT_TRUE(log.Contains("unknown exception"));

  // Both threads survived: work still runs on two threads at once.
  std::mutex mutex;
  std::condition_variable bothIn;
  // Plain variables are enough: the items touch them under the mutex, and the test reads met after
  // WaitIdle.
  int inside = 0;
  bool met = false;
  for (int i = 0; i < 2; ++i) {
    pool.QueueWorkItem([&] {
      std::unique_lock lock(mutex);
      ++inside;
      bothIn.notify_all();
      if (bothIn.wait_for(lock, std::chrono::seconds(10), [&] { return inside == 2; })) met = true;
    });
  }
  pool.WaitIdle();
  EXPECT_TRUE(met);
}

TEST(ThreadPool, IsSizedToTheMachineByDefault) {
  ThreadPool pool;
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of one thread.
  EXPECT_EQ(pool.ThreadCount(), std::max(1u, std::thread::hardware_concurrency()));
}

TEST(ThreadPool, DestructionRunsWhatIsStillQueued) {
  // Declared outside the block so that it outlives the pool, whose destructor still runs items
  // that refer to it.
  std::atomic<int> done{0};
  {
    ThreadPool pool(1);
    for (int i = 0; i < 50; ++i) pool.QueueWorkItem([&] { ++done; });
  }
  EXPECT_EQ(done.load(), 50);
}

}  // namespace
