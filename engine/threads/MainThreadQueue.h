#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Actions handed to the main thread from any thread. The frame loop calls RunDue once per
// frame with the world's unscaled time; it runs, in post order, the immediate actions and
// then the delayed ones whose time has come. Actions posted while RunDue runs wait for the
// next call. An action that throws is logged; the others still run.
class MainThreadQueue {
 public:
  void Post(std::function<void()> action);
  // Due `seconds` after the time of the latest RunDue (0 before the first); 0 or less is immediate.
  void PostDelayed(std::function<void()> action, double seconds);

  void RunDue(double now);

  std::size_t PendingCount() const;

 private:
  struct Delayed {
    double due;
    std::function<void()> action;
  };

  static void RunLogged(const std::function<void()>& action);

  mutable std::mutex mutex_;
  std::vector<std::function<void()>> immediate_;
  std::vector<Delayed> delayed_;
  std::atomic<double> now_{0.0};
};

}  // namespace engine
