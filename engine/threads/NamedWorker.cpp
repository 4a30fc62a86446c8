/*
 * Runs a single thread that sleeps on a condition variable until a task arrives or stopping is
 * set, then takes tasks from the front of a mutex-guarded deque.
 */
#include "engine/threads/NamedWorker.h"

#include <pthread.h>

#include <exception>

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"

namespace engine {

NamedWorker::NamedWorker(std::string name) : name_(std::move(name)) {
  thread_ = std::thread([this] { Loop(); });
}

NamedWorker::~NamedWorker() { Join(); }

bool NamedWorker::Post(std::function<void()> task) {
  if (!task) return false;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    queue_.push_back(std::move(task));
  }
  wake_.notify_one();
  return true;
}

void NamedWorker::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
}

void NamedWorker::Join() {
  Stop();
  if (thread_.joinable()) thread_.join();
}

void NamedWorker::Loop() {
  // Linux limits thread names to 15 characters; the name is only a debugging aid there.
  pthread_setname_np(pthread_self(), name_.substr(0, 15).c_str());
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // The wait ends on a task or on stop, so an empty queue here means stopping_ is set.
    if (queue_.empty()) return;
    auto task = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    GuardedCall("Unhandled exception on worker \"" + name_ + "\"", task);
    // Frees what the task captured while the lock is released, so a captured object whose
    // destructor calls Post does not deadlock on mutex_.
    task = nullptr;
    lock.lock();
  }
}

}  // namespace engine
