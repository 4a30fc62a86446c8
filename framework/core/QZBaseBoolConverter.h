#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace QZ::Base {

class QZBaseBoolConverter {
 public:
  // "true", "t" and "1" are true; "false", "f", "0" and the empty text are false, in any case. Any
  // other text, and no text at all, is an error: none, with the message in `error`.
  static std::optional<bool> ToBoolean(std::optional<std::string_view> text, std::string* error = nullptr);
};

}  // namespace QZ::Base
