#pragma once
#include <string>
#include <type_traits>
#include <utility>

#include "engine/platform/JavaValue.h"

namespace engine {

// Outcome of a bridge operation: a value, or the Java exception that the call raised
// ("java.lang.ClassNotFoundException: com.example.Missing"). Failures are logged where
// they happen, so callers only pick their fallback.
template <class T>
struct JavaResult {
  T value{};
  std::string error;

  JavaResult() = default;
  // Any value T can be made from, so a Java method may simply return its text or number.
  template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, JavaResult> && std::is_constructible_v<T, U &&>)
  JavaResult(U&& v) : value(std::forward<U>(v)) {}

  bool Ok() const { return error.empty(); }
  explicit operator bool() const { return Ok(); }
  T ValueOr(T fallback) && { return Ok() ? std::move(value) : std::move(fallback); }
  T ValueOr(T fallback) const& { return Ok() ? value : std::move(fallback); }

  static JavaResult Failure(std::string message) {
    JavaResult result;
    result.error = std::move(message);
    return result;
  }
};

template <>
struct JavaResult<void> {
  std::string error;

  bool Ok() const { return error.empty(); }
  explicit operator bool() const { return Ok(); }

  static JavaResult Failure(std::string message) { return JavaResult{std::move(message)}; }
};

// What a Java method or field answers.
using JavaReply = JavaResult<JavaValue>;

}  // namespace engine
