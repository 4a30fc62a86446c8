/*
 * Lowercases the text and looks it up in two fixed word lists; a present but empty text gives
 * false, whereas an absent one skips both lists and ends as an error.
 */
#include "framework/core/QZBaseBoolConverter.h"

#include "engine/serial/StringUtil.h"

namespace QZ::Base {

std::optional<bool> QZBaseBoolConverter::ToBoolean(std::optional<std::string_view> text, std::string* error) {
  if (text) {
    const std::string lower = engine::StringUtil::ToLower(*text);
    if (lower == "true" || lower == "t" || lower == "1") return true;
    if (lower == "false" || lower == "f" || lower == "0" || lower.empty()) return false;
  }
  if (error) *error = "You can't cast a weird value to a bool!";
  return std::nullopt;
}

}  // namespace QZ::Base
