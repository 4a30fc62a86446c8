#include "framework/data/QZBaseThreadPool.h"

#include <exception>
#include <string>

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"

namespace QZ::Base {

QZBaseThreadPool::QZBaseThreadPool(int size) {
  const size_t count = size > 0 ? static_cast<size_t>(size) : 0;
  {
    std::lock_guard lock(lock_);
    for (size_t i = 0; i < count; ++i) workers_.push_back(i);
  }
  threads_.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    threads_.push_back(std::make_unique<engine::NamedWorker>("Worker " + std::to_string(i)));
    threads_.back()->Post([this, i] { WorkerLoop(i); });
  }
}

QZBaseThreadPool::~QZBaseThreadPool() { Dispose(); }

bool QZBaseThreadPool::QueueTask(std::function<void()> task) {
  if (!task) return false;
  const char* refusal = nullptr;
  {
    std::lock_guard lock(lock_);
    if (disposed_) {
      refusal = "This ThreadPool instance has already been disposed";
    } else if (disallowAdd_) {
      refusal = "This ThreadPool instance is in the process of being disposed, can't add anymore";
    } else {
      tasks_.push_back(std::move(task));
    }
  }
  if (refusal) {
    engine::Log::Error(refusal);
    return false;
  }
  changed_.notify_all();
  return true;
}

void QZBaseThreadPool::Dispose() {
  {
    std::unique_lock lock(lock_);
    if (disposed_ || disallowAdd_) return;
    disallowAdd_ = true;
    changed_.wait(lock, [this] { return tasks_.empty() || threads_.empty(); });
    disposed_ = true;
  }
  changed_.notify_all();
  for (auto& thread : threads_) thread->Join();
}

size_t QZBaseThreadPool::IdleWorkerCount() {
  std::lock_guard lock(lock_);
  return workers_.size();
}

void QZBaseThreadPool::WorkerLoop(size_t index) {
  const std::string name = "Worker " + std::to_string(index);
  std::unique_lock lock(lock_);
  for (;;) {
    changed_.wait(lock, [&] { return disposed_ || (!tasks_.empty() && !workers_.empty() && workers_.front() == index); });
    if (disposed_) return;
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    workers_.pop_front();
    changed_.notify_all();
    lock.unlock();
    engine::GuardedCall("Unhandled exception in a task on \"" + name + "\"", task);
    task = nullptr;
    lock.lock();
    workers_.push_back(index);
  }
}

}  // namespace QZ::Base
