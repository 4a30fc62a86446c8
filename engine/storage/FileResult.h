#pragma once
#include <string>
#include <utility>
#include <variant>

namespace engine {

// Outcome of a file operation: a value, or an error message naming the path and the cause.
// Empty error means success; file helpers never throw.
template <typename T = std::monostate>
struct FileResult {
  T value{};
  std::string error;

  bool Ok() const { return error.empty(); }
  explicit operator bool() const { return Ok(); }

  static FileResult Success(T v = T{}) { return FileResult{std::move(v), {}}; }
  static FileResult Failure(std::string message) { return FileResult{T{}, std::move(message)}; }
};

}  // namespace engine
