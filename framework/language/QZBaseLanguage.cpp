/*
 * Converts between languages and their names through kNames, where a language's index is its value
 * minus one: English is 5 and sits at index 4.
 */
#include "framework/language/QZBaseLanguage.h"

#include "engine/serial/StringUtil.h"

namespace QZ::Base::Language {

std::string QZBaseLanguageNames::Name(QZBaseLanguage language) {
  const int index = static_cast<int>(language) - 1;
  // A value without a name comes back as its number, so 0 gives "0".
  if (index < 0 || index >= static_cast<int>(kNames.size())) return std::to_string(static_cast<int>(language));
  return std::string(kNames[static_cast<size_t>(index)]);
}

std::optional<QZBaseLanguage> QZBaseLanguageNames::Parse(std::string_view text, bool ignoreCase) {
  const std::string trimmed = engine::StringUtil::Trim(text);
  for (size_t i = 0; i < kNames.size(); ++i) {
    const bool same = ignoreCase ? engine::StringUtil::EqualsIgnoreCase(kNames[i], trimmed) : kNames[i] == trimmed;
    // The first name is at index 0 but the first language is 1.
    if (same) return static_cast<QZBaseLanguage>(i + 1);
  }
  return std::nullopt;
}

}  // namespace QZ::Base::Language
