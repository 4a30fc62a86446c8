#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace QZ::Base::Language {

// The framework's languages; there is no member 0. The member names are text: in language file
// names, in the data-service query and in the configuration's supported-language list.
enum class QZBaseLanguage {
  ChineseSimplified = 1,
  ChineseTraditional = 2,
  Danish = 3,
  Dutch = 4,
  English = 5,
  EnglishAU = 6,
  EnglishGB = 7,
  Finnish = 8,
  French = 9,
  German = 10,
  Indonesian = 11,
  Italian = 12,
  Japanese = 13,
  Korean = 14,
  Norwegian = 15,
  Polish = 16,
  Portuguese = 17,
  Russian = 18,
  Spanish = 19,
  Swedish = 20,
  Thai = 21,
  Turkish = 22,
};

// Member names of QZBaseLanguage, both ways.
class QZBaseLanguageNames {
 public:
  static constexpr std::array<std::string_view, 22> kNames = {
      "ChineseSimplified", "ChineseTraditional", "Danish",   "Dutch",    "English",   "EnglishAU",
      "EnglishGB",         "Finnish",            "French",   "German",   "Indonesian", "Italian",
      "Japanese",          "Korean",             "Norwegian", "Polish",  "Portuguese", "Russian",
      "Spanish",           "Swedish",            "Thai",     "Turkish"};

  static std::string Name(QZBaseLanguage language);
  // The member named by `text` (surrounding blanks ignored), case-sensitive unless asked otherwise.
  static std::optional<QZBaseLanguage> Parse(std::string_view text, bool ignoreCase = false);
};

}  // namespace QZ::Base::Language
