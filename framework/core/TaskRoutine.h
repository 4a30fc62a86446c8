#pragma once
#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>
#include <variant>

#include "engine/core/Routine.h"

namespace QZ::Base {

// What a task routine waits for after a step: the next frame (`co_yield nullptr`), an engine wait
// (`co_yield engine::Seconds(1)`, `engine::Until(...)`, `engine::WaitFor(operation)`), or another
// routine run to its end.
using TaskYield = std::variant<std::monostate, engine::WaitAwaiter, engine::Routine>;

// A routine that the task runner advances one step at a time, so that it can be paused and stopped
// between steps. Write it as a coroutine that `co_yield`s what it waits for:
//
//   QZ::Base::TaskRoutine ReadFiles() { while (!done) { ReadSome(); co_yield nullptr; } }
//
// A wait built from a lambda that captures by value (`engine::Until([self] {...})`) goes into a named
// local first and is yielded from there: GCC 12 destroys a lambda temporary of a co_yield twice.
class TaskRoutine {
 public:
  struct promise_type {
    TaskYield current;
    std::exception_ptr exception;

    TaskRoutine get_return_object() { return TaskRoutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(std::nullptr_t) {
      current = std::monostate{};
      return {};
    }
    std::suspend_always yield_value(engine::WaitAwaiter wait) {
      current = std::move(wait);
      return {};
    }
    std::suspend_always yield_value(engine::Routine routine) {
      current = std::move(routine);
      return {};
    }
    // Waits are yielded, never awaited: an await would bypass the runner's pause and stop.
    template <class T>
    void await_transform(T&&) = delete;
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };

  TaskRoutine() = default;
  explicit TaskRoutine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  TaskRoutine(TaskRoutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  TaskRoutine& operator=(TaskRoutine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  TaskRoutine(const TaskRoutine&) = delete;
  TaskRoutine& operator=(const TaskRoutine&) = delete;
  ~TaskRoutine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }

  // Runs the routine up to its next yield: true when it yielded, false when it has ended.
  // What the routine threw is thrown from here.
  bool MoveNext() {
    if (Done()) return false;
    handle_.promise().current = std::monostate{};
    handle_.resume();
    if (auto error = std::exchange(handle_.promise().exception, nullptr)) std::rethrow_exception(error);
    return !handle_.done();
  }

  // What the last step yielded.
  TaskYield& Current() { return handle_.promise().current; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

}  // namespace QZ::Base
