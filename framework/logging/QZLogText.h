#pragma once
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

// A tag or message handed to the logging facade: text, a number, an exception or nothing at all.
// Callers pass null freely, so null is a value here rather than an error.
class QZLogText {
 public:
  QZLogText() = default;
  QZLogText(std::nullptr_t) {}
  QZLogText(const char* text) : null_(text == nullptr), text_(text ? text : "") {}
  QZLogText(std::string text) : null_(false), text_(std::move(text)) {}
  QZLogText(std::string_view text) : null_(false), text_(text) {}
  QZLogText(const std::exception& error) : null_(false), text_(error.what()) {}
  template <class N>
    requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool> && !std::is_same_v<N, char>)
  QZLogText(N number) : null_(false), text_(std::to_string(number)) {}
  QZLogText(bool flag) : null_(false), text_(flag ? "True" : "False") {}

  bool IsNull() const { return null_; }
  // The text as a log line shows it; null reads "Null".
  std::string ToString() const { return null_ ? std::string("Null") : text_; }
  const std::string& Text() const { return text_; }

 private:
  bool null_ = true;
  std::string text_;
};
