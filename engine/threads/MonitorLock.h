#pragma once
#include <mutex>

namespace engine {

// A recursive lock: the owning thread may enter again and must exit as often as it entered.
class MonitorLock {
 public:
  void Enter() { mutex_.lock(); }
  bool TryEnter() { return mutex_.try_lock(); }
  void Exit() { mutex_.unlock(); }

  // Holds the lock for its lifetime.
  class Scope {
   public:
    explicit Scope(MonitorLock& lock) : lock_(lock) { lock_.Enter(); }
    ~Scope() { lock_.Exit(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    MonitorLock& lock_;
  };

 private:
  std::recursive_mutex mutex_;
};

}  // namespace engine
