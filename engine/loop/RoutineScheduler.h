#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
struct Clock;

// Runs the world's routines and delayed method calls.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock);
  ~RoutineScheduler();

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t Count() const;

  // Step 4 of the frame: delayed calls, then routines waiting on time, frames or conditions.
  void RunFrame();
  // Step 8: routines waiting for the end of the frame.
  void RunEndOfFrame();

  void Invoke(Component* owner, std::string method, double delay, double repeatRate);
  void CancelInvoke(const Component* owner, std::string_view method);  // empty = all of owner's
  bool IsInvoking(const Component* owner, std::string_view method) const;

  // Called from the awaiters of the running routine.
  void Suspend(std::coroutine_handle<> leaf, WaitKind kind, double seconds, std::function<bool()> until);

 private:
  struct Entry {
    uint64_t id;
    ObjectHandle owner;
    const Component* ownerPtr;
    Routine routine;
    std::coroutine_handle<> resume;  // the innermost suspended coroutine
    WaitKind kind = WaitKind::NextFrame;
    double until = 0;
    std::function<bool()> condition;
    int64_t waitFrame = 0;
    bool stopped = false;
    bool running = false;
  };
  struct Timer {
    ObjectHandle owner;
    const Component* ownerPtr;
    std::string method;
    double at;
    double repeat;
    bool cancelled = false;
  };

  void Resume(Entry& entry);
  bool Ready(const Entry& entry) const;
  void Sweep();

  const Clock& clock_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<Timer> timers_;
  uint64_t nextId_ = 1;
  Entry* current_ = nullptr;
  int passDepth_ = 0;
};

}  // namespace engine
