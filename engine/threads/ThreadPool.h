#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The system thread pool. A work item that throws is logged as an exception and the pool
// carries on. The destructor runs what is still queued, then joins the threads.
class ThreadPool {
 public:
  // threadCount 0: one thread per hardware thread.
  explicit ThreadPool(std::size_t threadCount = 0);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // False (and the item dropped) once shutdown has begun.
  bool QueueWorkItem(std::function<void()> work);

  // Blocks until nothing is queued or running.
  void WaitIdle();

  std::size_t ThreadCount() const { return threads_.size(); }

 private:
  void WorkerLoop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> queue_;
  std::size_t running_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
