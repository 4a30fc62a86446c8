#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

// One named thread running posted tasks in order. A task that throws is logged and the
// worker carries on. Stop lets the queued tasks finish; the destructor stops and joins.
class NamedWorker {
 public:
  explicit NamedWorker(std::string name);
  ~NamedWorker();
  NamedWorker(const NamedWorker&) = delete;
  NamedWorker& operator=(const NamedWorker&) = delete;

  const std::string& Name() const { return name_; }

  // False (and the task dropped) after Stop.
  bool Post(std::function<void()> task);

  // Refuses new tasks; the thread ends once the queued ones have run.
  void Stop();
  // Stops, then waits for the thread to end. Safe to call more than once; not from the worker itself.
  void Join();

  bool IsWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  void Loop();

  std::string name_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
