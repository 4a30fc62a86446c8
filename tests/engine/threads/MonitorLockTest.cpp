/*
 * Checks that a MonitorLock can be entered again by its owner and lets another thread in once
 * exits match entries.
 */
#include "engine/threads/MonitorLock.h"

#include <gtest/gtest.h>

#include <thread>

using namespace engine;

namespace {

TEST(MonitorLock, IsRecursiveForItsOwnerAndExcludesOtherThreads) {
  MonitorLock lock;
  lock.Enter();
  ASSERT_TRUE(lock.TryEnter());  // same thread again

  const auto tryFromOtherThread = [&] {
    bool entered = false;
    // The try needs a thread of its own, since the owner would be let in again; it exits after a
    // success to leave the lock free.
    std::thread([&] {
      entered = lock.TryEnter();
      if (entered) lock.Exit();
    }).join();
    return entered;
  };

  lock.Exit();
  EXPECT_FALSE(tryFromOtherThread());  // still held once
  lock.Exit();
  EXPECT_TRUE(tryFromOtherThread());

  {
    MonitorLock::Scope scope(lock);
    EXPECT_FALSE(tryFromOtherThread());
  }
  EXPECT_TRUE(tryFromOtherThread());
}

}  // namespace
