#pragma once
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// What the exception in flight says; "unknown exception" for anything not derived from
// std::exception. Only meaningful inside a catch block.
std::string CurrentExceptionMessage();
// The same for a stored exception.
std::string ExceptionMessage(const std::exception_ptr& exception);

// Runs `call`. Whatever it throws, of any type, is handed to `onThrow` as a message instead of
// leaving the caller: one handler or callback that fails must never stop the others. Returns
// whether `call` finished normally.
template <class F, class OnThrow>
  requires std::is_invocable_v<OnThrow&, const std::string&>
bool GuardedCall(F&& call, OnThrow&& onThrow) {
  try {
    std::invoke(std::forward<F>(call));
    return true;
  } catch (...) {
    std::invoke(std::forward<OnThrow>(onThrow), CurrentExceptionMessage());
  }
  return false;
}

// The common case: the failure is logged as an exception, "<context>: <message>".
void LogGuardedFailure(std::string_view context, const std::string& message);

template <class F>
bool GuardedCall(std::string_view context, F&& call) {
  return GuardedCall(std::forward<F>(call), [context](const std::string& message) { LogGuardedFailure(context, message); });
}

}  // namespace engine
