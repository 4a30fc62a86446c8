/*
 * Checks how the pool shares tasks among its named workers, survives a task that throws, and shuts
 * down. Shutdown has two phases: while the queue drains, new tasks are refused with one message,
 * and once it is done they are refused with another. The tests tell workers apart by the name of
 * the thread a task runs on.
 */
#include "framework/data/QZBaseThreadPool.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "support/LogCapture.h"
#include "support/Waits.h"

using QZ::Base::QZBaseThreadPool;

namespace {

std::string ThreadName() {
  char name[32] = {};
  pthread_getname_np(pthread_self(), name, sizeof(name));
  return name;
}

using test::WaitWithin;

TEST(QZBaseThreadPool, IdleWorkersTakeTasksInAFixedRotation) {
  QZBaseThreadPool pool(3);
  std::vector<std::string> names;
  for (int i = 0; i < 7; ++i) {
    std::promise<std::string> ran;
    auto name = ran.get_future();
    ASSERT_TRUE(pool.QueueTask([&ran] { ran.set_value(ThreadName()); }));
    // Blocks until the task has run, so there is one task in flight at a time and the order of
    // names shows the rotation: the seventh task (i = 6) is back at worker 6 % 3 = 0.
    names.push_back(name.get());
    // The worker counts as idle again only once it is back in line.
    ASSERT_TRUE(WaitWithin([&] { return pool.IdleWorkerCount() == 3; }));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Worker 0", "Worker 1", "Worker 2", "Worker 0", "Worker 1",
                                             "Worker 2", "Worker 0"}));
}

TEST(QZBaseThreadPool, AFailingTaskIsLoggedAndItsWorkerCarriesOn) {
  test::LogCapture log;
  std::atomic<int> ran{0};
  {
    // The inner scope destroys the pool before the checks, so both counting tasks must have run by
    // the time the destructor returns.
    QZBaseThreadPool pool(1);
    pool.QueueTask([] { throw std::runtime_error("task failed"); });
    pool.QueueTask([&] { ++ran; });
    pool.QueueTask([&] { ++ran; });
  }
  EXPECT_EQ(ran, 2);
  EXPECT_TRUE(log.Contains("task failed"));
  EXPECT_TRUE(log.Contains("Worker 0"));
}

TEST(QZBaseThreadPool, DisposeRunsWhatIsQueuedAndThenRefusesTasks) {
  auto pool = std::make_unique<QZBaseThreadPool>(1);
  std::mutex mutex;
  std::condition_variable changed;
  bool release = false;
  std::atomic<int> ran{0};
  pool->QueueTask([&] {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return release; });
    ++ran;
  });
  pool->QueueTask([&] { ++ran; });  // waits in the queue behind the blocked one

  test::LogCapture log;
  std::thread disposer([&] { pool->Dispose(); });
  // Dispose waits for the queue to empty; meanwhile it refuses new tasks.
  ASSERT_TRUE(WaitWithin([&] { return !pool->QueueTask([] {}); }));
  EXPECT_TRUE(log.Contains("This ThreadPool instance is in the process of being disposed, can't add anymore"));
  {
    std::lock_guard lock(mutex);
    release = true;
  }
  changed.notify_all();
  // Dispose returns only after both queued tasks have run, so the count can be read without
  // waiting.
  disposer.join();
  EXPECT_EQ(ran, 2);

  EXPECT_FALSE(pool->QueueTask([&] { ++ran; }));
  EXPECT_TRUE(log.Contains("This ThreadPool instance has already been disposed"));
  // A second Dispose, and then the destructor, must neither block nor run anything again.
  pool->Dispose();
  pool.reset();
  EXPECT_EQ(ran, 2);
}

}  // namespace
