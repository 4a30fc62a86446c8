#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace QZCommon {

// The toolkit's own languages; the names are the snippet tables' resource names.
enum class QZLanguage {
  ChineseSimplified = 0, ChineseTraditional = 1, Danish = 2, Dutch = 3, English = 4, Finnish = 5, French = 6,
  German = 7, Indonesian = 8, Italian = 9, Japanese = 10, PortuguesePortugal = 11, Portuguese = 12, Russian = 13,
  Spanish = 14, Swedish = 15, Turkish = 16, Korean = 17, Arabic = 18
};

const char* QZLanguageName(QZLanguage language);
// A language by its name, ignoring case.
std::optional<QZLanguage> ParseQZLanguage(std::string_view name);

}  // namespace QZCommon
