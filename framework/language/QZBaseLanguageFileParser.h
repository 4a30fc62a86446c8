#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

namespace QZ::Base::Language::Services {

// Reads the small .po subset of the language files: a line starting with `msgid "` opens an entry
// whose key is the rest of the line less its closing quote; when the very next line starts with
// `msgstr "`, the rest of that line less its closing quote, unescaped, is the translation. Entries
// with an empty translation are dropped; every other line is ignored. A repeated key keeps its last
// translation. Any text parses: lines may be cut short or hold stray escapes; a line cut short
// loses its last whole character, never part of one.
class QZBaseLanguageFileParser {
 public:
  using Table = std::unordered_map<std::string, std::string>;

  inline static const std::string PrefixMsgId = "msgid \"";
  inline static const std::string PrefixMsgStr = "msgstr \"";

  static void Parse(std::string_view text, Table& table);

  // The escapes of regular-expression patterns: \n \r \t \f \v \a \b \e, \xHH, \uHHHH, up to three
  // octal digits, \c and a letter, and a backslash before anything but a letter, digit or
  // underscore. Any other escape, and a backslash at the very end, stays as it is.
  static std::string Unescape(std::string_view text);

 private:
  static std::string_view Remainder(std::string_view line, std::string_view prefix);
};

}  // namespace QZ::Base::Language::Services
