/*
 * Converts between language values and their names through one table used in both directions.
 */
#include "toolkit/utilities/QZLanguage.h"

#include <array>

#include "engine/serial/StringUtil.h"

namespace QZCommon {
namespace {

// The position is the enum value, so order and length must follow QZLanguage.
constexpr std::array<const char*, 19> kNames = {
    "ChineseSimplified", "ChineseTraditional", "Danish",  "Dutch",   "English", "Finnish",   "French",
    "German",            "Indonesian",         "Italian", "Japanese", "PortuguesePortugal", "Portuguese",
    "Russian",           "Spanish",            "Swedish", "Turkish", "Korean",  "Arabic"};

}  // namespace

const char* QZLanguageName(QZLanguage language) {
  // A negative value becomes a huge index and also ends in the empty name.
  const auto index = static_cast<size_t>(language);
  return index < kNames.size() ? kNames[index] : "";
}

std::optional<QZLanguage> ParseQZLanguage(std::string_view name) {
  const std::string lower = engine::StringUtil::ToLower(engine::StringUtil::Trim(name));
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (engine::StringUtil::ToLower(kNames[i]) == lower) return static_cast<QZLanguage>(i);
  }
  return std::nullopt;
}

}  // namespace QZCommon
