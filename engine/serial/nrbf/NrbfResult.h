#pragma once
#include <optional>
#include <string>
#include <utility>

namespace engine {

// A value or one error text. The format layer returns this instead of
// throwing, so a bad file never unwinds through game code.
template <typename T>
class NrbfResult {
 public:
  using ValueType = T;

  static NrbfResult Success(T value) {
    NrbfResult result;
    result.value_.emplace(std::move(value));
    return result;
  }
  static NrbfResult Failure(std::string error) {
    NrbfResult result;
    result.error_ = std::move(error);
    return result;
  }

  bool Ok() const { return value_.has_value(); }
  explicit operator bool() const { return Ok(); }
  // Only when Ok().
  const T& Value() const { return *value_; }
  T& Value() { return *value_; }
  // Empty when Ok().
  const std::string& Error() const { return error_; }

 private:
  NrbfResult() = default;
  std::optional<T> value_;
  std::string error_;
};

}  // namespace engine
