/*
 * Checks that a NamedWorker runs its tasks one after another on a single thread of its own, logs a
 * task's exception under the worker's name and refuses tasks after Stop.
 */
#include "engine/threads/NamedWorker.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

TEST(NamedWorker, RunsTasksInPostOrderOnItsOwnThreadAndSurvivesAThrow) {
  test::LogCapture log;
  NamedWorker worker("Language loader");
  EXPECT_EQ(worker.Name(), "Language loader");

  std::vector<int> order;
  std::vector<std::thread::id> threads;
  for (int i = 0; i < 5; ++i) {
    worker.Post([&, i] {
      order.push_back(i);
      threads.push_back(std::this_thread::get_id());
      // Thrown after both push_backs, so task 2 is still recorded, and tasks 3 and 4 show that the
      // thread went on.
      if (i == 2) throw std::runtime_error("bad file");
    });
  }
  // Join lets the queued tasks finish, so the vectors can be read below without a lock.
  worker.Join();

  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
  for (const auto& id : threads) {
    EXPECT_EQ(id, threads.front());
    EXPECT_NE(id, std::this_thread::get_id());
  }
  ASSERT_EQ(log.Count(LogType::Exception), 1);
  EXPECT_TRUE(log.Contains("Language loader"));
  EXPECT_TRUE(log.Contains("bad file"));
}

TEST(NamedWorker, RefusesTasksOnceStopped) {
  NamedWorker worker("Stopper");
  int ran = 0;
  worker.Stop();
  EXPECT_FALSE(worker.Post([&] { ++ran; }));
  worker.Join();
  worker.Join();  // twice is harmless
  EXPECT_EQ(ran, 0);
}

}  // namespace
