/*
 * Checks conversion between UTF-8, UTF-16 and UTF-32, first on well-formed text and then on faulty
 * input. Nothing is rejected by the conversions: each fault turns into U+FFFD, and the tests fix
 * how many such characters a fault yields. Counting code points has to agree with decoding in both
 * cases.
 */
#include "engine/serial/Utf.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Utf, RoundTripsIncludingCharactersBeyondTheBasicPlane) {
  struct Case {
    const char* utf8;
    std::u16string utf16;
    std::size_t codePoints;
  };
  // The emoji takes four bytes in UTF-8 and two units in UTF-16 but is one code point, so "a",
  // emoji, "b" counts 3 from six bytes or four units.
  const Case cases[] = {
      {"", u"", 0},
      {"farm", u"farm", 4},
      {"h\xC3\xA9llo", u"h\u00E9llo", 5},
      {"\xE6\x97\xA5\xE6\x9C\xAC", u"\u65E5\u672C", 2},
      {"a\xF0\x9F\x98\x80" "b", u"a\xD83D\xDE00" "b", 3},
      {"\xF0\x9D\x84\x9E\xF4\x8F\xBF\xBF", u"\xD834\xDD1E\xDBFF\xDFFF", 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf::ToUtf16(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(Utf::ToUtf8(c.utf16), c.utf8);
    EXPECT_EQ(Utf::CodePointCount(c.utf8), c.codePoints) << c.utf8;
    EXPECT_EQ(Utf::CodePointCount(c.utf16), c.codePoints) << c.utf8;
    EXPECT_EQ(Utf::FromUtf32(Utf::ToUtf32(c.utf8)), c.utf8);
    EXPECT_TRUE(Utf::IsValidUtf8(c.utf8));
  }
  // The explicit length keeps the text after the zero; without it the string would end at "a".
  const std::string withNul("a\0b", 3);
  EXPECT_EQ(Utf::ToUtf16(withNul), std::u16string(u"a\0b", 3));
  EXPECT_EQ(Utf::ToUtf32("a\xF0\x9F\x98\x80"), U"a\U0001F600");
}

TEST(Utf, IllFormedUtf8BecomesReplacementCharacters) {
  struct Case {
    std::string_view utf8;
    std::u32string decoded;
  };
  // A cut sequence whose bytes were valid so far becomes one replacement. Where the second byte is
  // already impossible, as A0 after ED or 90 after F4, the bytes are replaced one by one.
  const Case cases[] = {
      {"\xFF", U"\uFFFD"},
      {"a\xC3", U"a\uFFFD"},                          // truncated sequence
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                  // overlong '/'
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},        // encoded surrogate
      {"\xE6\x97" "x", U"\uFFFDx"},                   // cut three-byte sequence: one replacement
      {"\x80" "a\xBF", U"\uFFFDa\uFFFD"},             // stray continuation bytes
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
  };
  for (const auto& c : cases) {
    const std::string bytes(c.utf8);
    EXPECT_FALSE(Utf::IsValidUtf8(bytes));
    EXPECT_EQ(Utf::ToUtf32(bytes), c.decoded);
    // Every path agrees on how much one fault replaces.
    EXPECT_EQ(Utf::CodePointCount(bytes), c.decoded.size());
    // U+FFFD is a single UTF-16 unit, so the repaired text keeps the same count and converts on
    // without further loss.
    const std::u16string utf16 = Utf::ToUtf16(bytes);
    EXPECT_EQ(Utf::CodePointCount(utf16), c.decoded.size());
    EXPECT_EQ(Utf::ToUtf8(utf16), Utf::FromUtf32(c.decoded));
  }
}

TEST(Utf, LoneSurrogatesAndInvalidCodePointsBecomeReplacementCharacters) {
  EXPECT_EQ(Utf::ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");
  EXPECT_EQ(Utf::ToUtf8(u"x\xDC00"), "x\xEF\xBF\xBD");
  // A surrogate pair in the wrong order is two faults, not one character.
  EXPECT_EQ(Utf::ToUtf8(u"\xDE00\xD83D"), "\xEF\xBF\xBD\xEF\xBF\xBD");
  // One past U+10FFFF, the last code point.
  EXPECT_EQ(Utf::FromUtf32(U"a\x110000"), "a\xEF\xBF\xBD");
  EXPECT_EQ(Utf::FromUtf32(std::u32string(1, char32_t{0xD800})), "\xEF\xBF\xBD");
}
