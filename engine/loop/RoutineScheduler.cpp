/*
 * Runs coroutines and delayed method calls for one world, both kept in lists that are walked by
 * index. Start resumes a routine at once; when it awaits, Suspend records on the running entry
 * what it waits for, and RunFrame or RunEndOfFrame resumes it later. Stopping and cancelling just
 * set marks, because a list may be in the middle of a walk; Sweep does the erasing once no pass or
 * routine is active.
 */
#include "engine/loop/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/loop/Clock.h"
#include "engine/loop/World.h"
#include "engine/loop/AsyncOperation.h"

namespace engine {

namespace detail {
void SuspendCurrentRoutine(std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                           std::function<bool()> until) {
  World::Current().Routines().Suspend(leaf, kind, seconds, std::move(until));
}
}  // namespace detail

// The lambda holds its own shared pointer, so the operation stays alive while the routine waits. A
// null operation counts as done.
WaitAwaiter WaitFor(const std::shared_ptr<AsyncOperation>& operation) {
  return Until([operation] { return !operation || operation->IsDone(); });
}

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() {
  // Frames are destroyed here, never while one of them runs.
  entries_.clear();
}

// Runs the routine up to its first wait before returning. An empty or finished routine gets a
// default handle and no entry.
RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.Valid() || routine.Done()) return {};
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->owner = owner ? owner->Handle() : ObjectHandle{};
  entry->ownerPtr = owner;
  entry->resume = routine.Handle();
  entry->routine = std::move(routine);
  Entry& ref = *entry;
  entries_.push_back(std::move(entry));
  // The reference holds across this call even if more entries are added: the vector stores
  // pointers, and Sweep erases nothing while a routine runs.
  Resume(ref);
  return {ref.id};
}

void RoutineScheduler::Suspend(std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                               std::function<bool()> until) {
  if (!current_) {
    Log::Error("A routine wait was awaited outside a running routine");
    return;
  }
  Entry& e = *current_;
  e.resume = leaf;
  e.kind = kind;
  e.condition = std::move(until);
  e.waitFrame = clock_.frameCount;
  if (kind == WaitKind::Seconds) e.until = clock_.time + seconds;
  if (kind == WaitKind::RealSeconds) e.until = clock_.unscaledTime + seconds;
}

void RoutineScheduler::Resume(Entry& entry) {
  // Saved and restored because a running routine may start another; waits after that must land on
  // the outer entry again.
  Entry* previous = current_;
  current_ = &entry;
  entry.running = true;
  entry.resume.resume();
  entry.running = false;
  current_ = previous;
  auto& promise = entry.routine.Handle().promise();
  if (entry.routine.Done()) {
    entry.stopped = true;
    if (promise.exception) {
      LogGuardedFailure("Routine threw", ExceptionMessage(promise.exception));
    }
  }
}

bool RoutineScheduler::Ready(const Entry& e) const {
  if (e.kind == WaitKind::EndOfFrame) return false;
  // Even a wait that is already met lasts into a later frame: suspended in frame 10, it resumes in
  // frame 11 at the earliest.
  if (clock_.frameCount <= e.waitFrame) return false;
  switch (e.kind) {
    case WaitKind::NextFrame: return true;
    // The tolerance absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, which still
    // ends a wait for time 1.0.
    case WaitKind::Seconds: return clock_.time >= e.until - 1e-9;
    case WaitKind::RealSeconds: return clock_.unscaledTime >= e.until - 1e-9;
    case WaitKind::Until: return !e.condition || e.condition();
    case WaitKind::EndOfFrame: return false;
  }
  return false;
}

void RoutineScheduler::RunFrame() {
  ++passDepth_;
  // Delayed calls first, in the order they fall due.
  const size_t timerCount = timers_.size();
  for (size_t i = 0; i < timerCount; ++i) {
    if (timers_[i].cancelled || clock_.time < timers_[i].at - 1e-9) continue;
    auto* owner = static_cast<Component*>(Object::Resolve(timers_[i].owner));
    if (!owner) {
      timers_[i].cancelled = true;
      continue;
    }
    // A copy, because the called method may add timers and move the vector's contents.
    std::string method = timers_[i].method;
    // The next call counts from the due time, not from now: due at 2.0 with a repeat of 0.5 and
    // run at 2.3, it is next due at 2.5.
    if (timers_[i].repeat > 0) timers_[i].at += timers_[i].repeat;
    else timers_[i].cancelled = true;
    World::Current().Guard(owner, method.c_str(), [&] {
      if (!owner->ReceiveMessage(method)) {
        Log::Warning("Trying to invoke method " + owner->GetTypeInfo().Name() + "." + method + " couldn't be called.");
      }
    });
  }
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.stopped || e.running) continue;
    if (!e.owner.IsNone() && !Object::Resolve(e.owner)) {
      e.stopped = true;
      continue;
    }
    if (Ready(e)) Resume(e);
  }
  --passDepth_;
  Sweep();
}

void RoutineScheduler::RunEndOfFrame() {
  ++passDepth_;
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    // There is no frame check here, so a wait begun in Update ends in the same frame, while one
    // begun again during this pass lasts until the next frame's pass.
    if (e.stopped || e.running || e.kind != WaitKind::EndOfFrame) continue;
    if (!e.owner.IsNone() && !Object::Resolve(e.owner)) {
      e.stopped = true;
      continue;
    }
    Resume(e);
  }
  --passDepth_;
  Sweep();
}

void RoutineScheduler::Sweep() {
  // Erasing during a pass would shift the indices it walks, and erasing a running entry would
  // destroy its coroutine frame.
  if (passDepth_ > 0 || current_) return;
  std::erase_if(entries_, [](const auto& e) { return e->stopped && !e->running; });
  std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& e : entries_) {
    if (e->id == handle.id) e->stopped = true;
  }
  Sweep();
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& e : entries_) {
    if (e->ownerPtr == owner) e->stopped = true;
  }
  Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  for (const auto& e : entries_) {
    if (e->id == handle.id) return !e->stopped;
  }
  return false;
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

void RoutineScheduler::Invoke(Component* owner, std::string method, double delay, double repeatRate) {
  if (!owner) return;
  timers_.push_back({owner->Handle(), owner, std::move(method), clock_.time + std::max(0.0, delay), repeatRate});
}

void RoutineScheduler::CancelInvoke(const Component* owner, std::string_view method) {
  for (Timer& t : timers_) {
    if (t.ownerPtr == owner && (method.empty() || t.method == method)) t.cancelled = true;
  }
}

bool RoutineScheduler::IsInvoking(const Component* owner, std::string_view method) const {
  for (const Timer& t : timers_) {
    if (!t.cancelled && t.ownerPtr == owner && (method.empty() || t.method == method)) return true;
  }
  return false;
}

}  // namespace engine
