#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "engine/testing/HeadlessHost.h"

namespace test {

// Work on other threads is real work, so waiting for it is bounded by the wall clock; the bound
// only keeps a broken test from hanging and never decides a result that should pass.
inline constexpr std::chrono::seconds kThreadWaitLimit{10};

// Waits, without stepping the world, until `done` answers true; false when the bound ran out.
inline bool WaitWithin(const std::function<bool()>& done, std::chrono::seconds limit = kThreadWaitLimit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Steps frames until `done` answers true; false when the bound ran out.
inline bool StepUntilWithin(engine::HeadlessHost& host, const std::function<bool()>& done,
                            std::chrono::seconds limit = kThreadWaitLimit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    host.StepFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace test
