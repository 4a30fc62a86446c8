#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/threads/NamedWorker.h"

namespace QZ::Base {

// A fixed set of worker threads named "Worker 0", "Worker 1" ... over one task queue, oldest task
// first. Idle workers take tasks in a fixed rotation. A task that throws is logged and its worker
// carries on. Dispose (also run by the destructor) refuses new tasks, lets every queued task run and
// joins the workers; it must not be called from one of the pool's own tasks.
class QZBaseThreadPool {
 public:
  explicit QZBaseThreadPool(int size);
  ~QZBaseThreadPool();
  QZBaseThreadPool(const QZBaseThreadPool&) = delete;
  QZBaseThreadPool& operator=(const QZBaseThreadPool&) = delete;

  // False, with an error logged, once Dispose has begun.
  bool QueueTask(std::function<void()> task);
  void Dispose();

  // Workers waiting for a task.
  size_t IdleWorkerCount();

 private:
  void WorkerLoop(size_t index);

  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<size_t> workers_;  // idle workers in turn order
  std::deque<std::function<void()>> tasks_;
  bool disallowAdd_ = false;
  bool disposed_ = false;
  std::vector<std::unique_ptr<engine::NamedWorker>> threads_;
};

}  // namespace QZ::Base
