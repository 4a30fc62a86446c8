#include "framework/language/QZBaseLanguageFileParser.h"

#include <gtest/gtest.h>

#include <string>

using QZ::Base::Language::Services::QZBaseLanguageFileParser;
using Table = QZBaseLanguageFileParser::Table;

namespace {

Table Parse(const std::string& text) {
  Table table;
  QZBaseLanguageFileParser::Parse(text, table);
  return table;
}

TEST(QZBaseLanguageFileParser, ReadsPairsAndSkipsEverythingElse) {
  const Table table = Parse(
      "# comment\n"
      "msgid \"\"\n"
      "msgstr \"\"\n"
      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
      "\n"
      "msgctxt \"menu\"\n"
      "msgid \"Yes\"\r\n"
      "msgstr \"Ja\"\r\n"
      "msgid \"Empty\"\r"
      "msgstr \"\"\r"
      "msgid \"Commented\"\n"
      "# translator note\n"
      "msgstr \"never read\"\n"
      "msgid \"No\"\n"
      "msgstr \"Nein\"\n"
      "msgid \"Long\"\n"
      "msgstr \"first line\"\n"
      "\"second line\"\n"
      "msgid \"Twice\"\n"
      "msgstr \"old\"\n"
      "msgid \"Twice\"\n"
      "msgstr \"new\"\n"
      "  msgid \"Indented\"\n"
      "msgstr \"not an entry\"\n"
      "msgid \"Last\"");
  EXPECT_EQ(table, (Table{{"Yes", "Ja"}, {"No", "Nein"}, {"Long", "first line"}, {"Twice", "new"}}));
}

TEST(QZBaseLanguageFileParser, TranslationsAreUnescapedAndKeysAreNot) {
  const Table table = Parse(
      "msgid \"Line\\nbreak\"\n"
      "msgstr \"Zeilen\\numbruch \\\"quoted\\\" back\\\\slash\"\n");
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table.at("Line\\nbreak"), "Zeilen\numbruch \"quoted\" back\\slash");
}

TEST(QZBaseLanguageFileParser, CutShortLinesStillParse) {
  // A prefix with nothing after it, a lone quote, a line without its closing quote.
  EXPECT_TRUE(Parse("msgid \"").empty());
  EXPECT_TRUE(Parse("msgid \"\nmsgstr \"").empty());
  EXPECT_TRUE(Parse("msgid \"A\"\nmsgstr \"\"").empty());
  EXPECT_EQ(Parse("msgid \"\nmsgstr \"x\""), (Table{{"", "x"}}));
  EXPECT_EQ(Parse("msgid \"Open\nmsgstr \"Offen"), (Table{{"Ope", "Offe"}}));
  EXPECT_EQ(Parse("msgid \"A\"\nmsgid \"B\"\nmsgstr \"b\""), Table{});
  EXPECT_TRUE(Parse("").empty());
  EXPECT_TRUE(Parse("\n\r\n\r").empty());
}

TEST(QZBaseLanguageFileParser, ALineCutShortLosesAWholeCharacter) {
  // Without its closing quote the last character of a line is dropped; one of several bytes goes
  // whole, so what is left is still UTF-8.
  EXPECT_EQ(Parse("msgid \"\xC3\xA9\nmsgstr \"ya"), (Table{{"", "y"}}));
  EXPECT_EQ(Parse("msgid \"K\xC3\xA9\nmsgstr \"\xE2\x82\xAC\xF0\x9F\x98\x80"), (Table{{"K", "\xE2\x82\xAC"}}));
  EXPECT_EQ(Parse("msgid \"\xC3\xA9\"\nmsgstr \"\xC3\xA9t\xC3\xA9\"\n"), (Table{{"\xC3\xA9", "\xC3\xA9t\xC3\xA9"}}));
  for (const auto& [key, translation] : Parse("msgid \"a\xF0\x9F\x98\x80\nmsgstr \"b\xF0\x9F\x98\x80")) {
    EXPECT_EQ(key, "a");
    EXPECT_EQ(translation, "b");
  }
}

TEST(QZBaseLanguageFileParser, UnescapesLikeAPattern) {
  struct Case {
    std::string escaped;
    std::string plain;
  };
  const Case cases[] = {
      {"a\\tb\\rc\\fd\\ve", "a\tb\rc\fd\ve"},
      {"\\a\\b\\e", "\a\b\x1b"},
      {"\\x41\\x7a", "Az"},
      {"\\u00e9t\\u00C9", "\xC3\xA9t\xC3\x89"},
      {"\\uD83D\\uDE00", "\xF0\x9F\x98\x80"},
      {"\\101\\7", "A\a"},
      {"\\1012", "A2"},
      {"\\cA\\cz", "\x01\x1a"},
      {"\\. \\? \\# \\%", ". ? # %"},
      // Escapes that mean nothing stay as written.
      {"\\q \\8 \\_ \\c1", "\\q \\8 \\_ \\c1"},
      {"\\x4 \\xZZ \\u12", "\\x4 \\xZZ \\u12"},
      {"end\\", "end\\"},
      // A lone surrogate has no UTF-8 form.
      {"\\uD83Dx", "\xEF\xBF\xBDx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.escaped);
    EXPECT_EQ(QZBaseLanguageFileParser::Unescape(c.escaped), c.plain);
  }
}

}  // namespace
