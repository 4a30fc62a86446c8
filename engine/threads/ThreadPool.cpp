/*
 * Shares one mutex-guarded queue among a fixed set of threads. Items are taken in the order
 * queued, but with several threads they may finish in another. wake_ signals new work or shutdown,
 * and idle_ signals that the queue is empty and running_ is back to zero.
 */
#include "engine/threads/ThreadPool.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

void RunLogged(const std::function<void()>& work) {
  GuardedCall("Unhandled exception in a thread pool work item", work);
}

}  // namespace

ThreadPool::ThreadPool(std::size_t threadCount) {
  // hardware_concurrency may return 0 when the count is unknown, so at least one thread is made.
  if (threadCount == 0) threadCount = std::max(1u, std::thread::hardware_concurrency());
  threads_.reserve(threadCount);
  for (std::size_t i = 0; i < threadCount; ++i) threads_.emplace_back([this] { WorkerLoop(); });
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& thread : threads_) thread.join();
}

bool ThreadPool::QueueWorkItem(std::function<void()> work) {
  if (!work) return false;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    queue_.push_back(std::move(work));
  }
  wake_.notify_one();
  return true;
}

void ThreadPool::WaitIdle() {
  std::unique_lock lock(mutex_);
  // Must not be called from a work item: that item counts in running_, so the wait would never
  // end.
  idle_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
}

void ThreadPool::WorkerLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // Queued work still runs during shutdown; a thread leaves only when the queue is empty.
    if (queue_.empty()) return;
    auto work = std::move(queue_.front());
    queue_.pop_front();
    // Raised under the same lock as the pop, so WaitIdle cannot see an empty queue while this item
    // is still uncounted.
    ++running_;
    lock.unlock();
    RunLogged(work);
    work = nullptr;  // captured state dies outside the lock, but before the item counts as done
    lock.lock();
    --running_;
    if (queue_.empty() && running_ == 0) idle_.notify_all();
  }
}

}  // namespace engine
