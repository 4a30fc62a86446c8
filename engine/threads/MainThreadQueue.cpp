/*
 * Collects callables from several threads under one mutex and runs them on the thread that calls
 * RunDue. Immediate and delayed work sit in separate vectors, and RunDue moves actions out of each
 * under the lock, then calls them once it is released.
 */
#include "engine/threads/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> action) {
  if (!action) return;
  std::lock_guard lock(mutex_);
  immediate_.push_back(std::move(action));
}

void MainThreadQueue::PostDelayed(std::function<void()> action, double seconds) {
  if (!action) return;
  if (seconds <= 0.0) {
    Post(std::move(action));
    return;
  }
  std::lock_guard lock(mutex_);
  // Two seconds posted after RunDue(10) gives a due time of 12.
  delayed_.push_back({now_.load() + seconds, std::move(action)});
}

void MainThreadQueue::RunDue(double now) {
  // Stored before any action runs, so a delay posted from inside one counts from this frame's time
  // and not the last one's.
  now_.store(now);

  // Take the work under the lock and run it outside, so actions may post more.
  std::vector<std::function<void()>> actions;
  {
    std::lock_guard lock(mutex_);
    actions.swap(immediate_);
  }
  for (const auto& action : actions) RunLogged(action);

  actions.clear();
  {
    std::lock_guard lock(mutex_);
    std::vector<Delayed> waiting;
    for (auto& item : delayed_) {
      if (item.due <= now) {
        actions.push_back(std::move(item.action));
      } else {
        waiting.push_back(std::move(item));
      }
    }
    delayed_.swap(waiting);
  }
  for (const auto& action : actions) RunLogged(action);
}

std::size_t MainThreadQueue::PendingCount() const {
  std::lock_guard lock(mutex_);
  return immediate_.size() + delayed_.size();
}

void MainThreadQueue::RunLogged(const std::function<void()>& action) {
  GuardedCall("Unhandled exception in a main-thread action", action);
}

}  // namespace engine
