/*
 * Pins down exact results of the string helpers: comparison with and without case, case mapping,
 * trimming, splitting and joining, prefix and suffix tests, replacement, and enumeration lookup by
 * name. Text outside ASCII is spelled as UTF-8 bytes in hex escapes, so the expectations do not
 * hang on the encoding of the source. The tests share no mutable state; the enumeration test alone
 * uses a common table, which serves both name to value and value to name.
 */
#include "engine/serial/StringUtil.h"

#include <gtest/gtest.h>

#include <array>

using namespace engine;

TEST(StringUtil, AsciiCaseInsensitiveComparison) {
  EXPECT_TRUE(StringUtil::EqualsIgnoreCaseAscii("Hello", "hELLO"));
  EXPECT_FALSE(StringUtil::EqualsIgnoreCaseAscii("Hello", "Hello!"));
  EXPECT_FALSE(StringUtil::EqualsIgnoreCaseAscii("\xC3\x89", "\xC3\xA9"));  // É, é: not ASCII letters
  EXPECT_LT(StringUtil::CompareIgnoreCaseAscii("apple", "BANANA"), 0);
  EXPECT_GT(StringUtil::CompareIgnoreCaseAscii("b", "A"), 0);
  // Equal over the two letters they share, so the shorter string sorts first.
  EXPECT_LT(StringUtil::CompareIgnoreCaseAscii("ab", "AB C"), 0);
  // Letters fold to lower case, so '_' sorts before them.
  EXPECT_LT(StringUtil::CompareIgnoreCaseAscii("_", "A"), 0);
}

TEST(StringUtil, UnicodeCaseFolding) {
  // The literals are split after the escape because a hex escape takes in following hex digits,
  // and "c", "C" and "e" are such digits.
  EXPECT_TRUE(StringUtil::EqualsIgnoreCase("\xC3\x89" "cole", "\xC3\xA9" "COLE"));       // École
  // Folding may change the length: ß folds to "ss", so six letters equal seven.
  EXPECT_TRUE(StringUtil::EqualsIgnoreCase("STRASSE", "stra\xC3\x9F" "e"));               // straße
  // Capital sigma and the word-final form both fold to the ordinary small sigma.
  EXPECT_TRUE(StringUtil::EqualsIgnoreCase("\xCE\xA3\xCE\x91\xCE\xA3", "\xCF\x83\xCE\xB1\xCF\x82"));  // ΣΑΣ, σας
  EXPECT_FALSE(StringUtil::EqualsIgnoreCase("\xC3\xA9", "e"));
  EXPECT_EQ(StringUtil::CompareIgnoreCase("\xC3\x89", "\xC3\xA9"), 0);
  EXPECT_EQ(StringUtil::CompareIgnoreCase("a", "\xC3\xA9"), -1);
  // The Unicode path orders like the ASCII one.
  EXPECT_EQ(StringUtil::CompareIgnoreCase("_\xC3\xA9", "A\xC3\xA9"), StringUtil::CompareIgnoreCaseAscii("_", "A"));
  // Code point order, not UTF-16 unit order: U+FF61 sorts before U+1F600.
  EXPECT_EQ(StringUtil::CompareIgnoreCase("\xEF\xBD\xA1", "\xF0\x9F\x98\x80"), -1);
}

TEST(StringUtil, InvariantCaseMapping) {
  EXPECT_EQ(StringUtil::ToLower("Farm GAME 42"), "farm game 42");
  EXPECT_EQ(StringUtil::ToUpper("Farm game 42"), "FARM GAME 42");
  EXPECT_EQ(StringUtil::ToLower("\xC3\x89" "COLE \xCE\x91\xCE\x92\xCE\x93"), "\xC3\xA9" "cole \xCE\xB1\xCE\xB2\xCE\xB3");
  EXPECT_EQ(StringUtil::ToUpper("\xC3\xA9" "cole"), "\xC3\x89" "COLE");
  // One code point to one code point: ß has no single upper-case form, and no Turkish rules apply.
  EXPECT_EQ(StringUtil::ToUpper("stra\xC3\x9F" "e"), "STRA\xC3\x9F" "E");
  EXPECT_EQ(StringUtil::ToUpper("i"), "I");
  // U+0130 lowers to a plain "i", without the combining dot that a full mapping would append.
  EXPECT_EQ(StringUtil::ToLower("\xC4\xB0"), "i");
}

TEST(StringUtil, TrimSplitJoin) {
  EXPECT_EQ(StringUtil::Trim("  \t a b \r\n"), "a b");
  EXPECT_EQ(StringUtil::TrimStart("  a "), "a ");
  EXPECT_EQ(StringUtil::TrimEnd("  a "), "  a");
  EXPECT_EQ(StringUtil::Trim(" \n "), "");

  using Parts = std::vector<std::string>;
  EXPECT_EQ(StringUtil::Split("a,b,,c", ','), (Parts{"a", "b", "", "c"}));
  // The flag drops empty parts wherever they stand, here both the middle one and the one after the
  // last comma.
  EXPECT_EQ(StringUtil::Split("a,b,,c,", ',', true), (Parts{"a", "b", "c"}));
  // Empty input still gives one empty part; with the flag that part goes too and nothing is left.
  EXPECT_EQ(StringUtil::Split("", ','), (Parts{""}));
  EXPECT_EQ(StringUtil::Split("", ',', true), Parts{});
  EXPECT_EQ(StringUtil::Split(",", ','), (Parts{"", ""}));
  // The separator matches only as a whole, so the single colon in "b:c" stays.
  EXPECT_EQ(StringUtil::Split("a::b:c::", "::"), (Parts{"a", "b:c", ""}));
  // An empty separator splits nowhere and returns the input as one part.
  EXPECT_EQ(StringUtil::Split("a,b", ""), (Parts{"a,b"}));

  EXPECT_EQ(StringUtil::Join(", ", Parts{"a", "b", "c"}), "a, b, c");
  EXPECT_EQ(StringUtil::Join("-", std::array<std::string_view, 1>{"x"}), "x");
  EXPECT_EQ(StringUtil::Join("-", Parts{}), "");
  // Split keeps empty parts by default, which is what lets Join rebuild the input.
  EXPECT_EQ(StringUtil::Join("|", StringUtil::Split("a|b||c", '|')), "a|b||c");
}

TEST(StringUtil, PrefixSuffixAndReplace) {
  EXPECT_TRUE(StringUtil::StartsWith("Hello World", "Hello"));
  EXPECT_FALSE(StringUtil::StartsWith("Hello World", "hello"));
  EXPECT_TRUE(StringUtil::StartsWith("Hello World", "hello", true));
  EXPECT_TRUE(StringUtil::EndsWith("Hello World", "WORLD", true));
  EXPECT_FALSE(StringUtil::EndsWith("ab", "abc", true));
  EXPECT_TRUE(StringUtil::StartsWith("\xC3\x89" "COLE", "\xC3\xA9" "c", true));
  EXPECT_TRUE(StringUtil::EndsWith("caf\xC3\x89", "\xC3\xA9", true));
  EXPECT_FALSE(StringUtil::EndsWith("caf\xC3\x89", "\xC3\xA9"));

  // Replaced text is not searched again: three matches give six letters, where a rescan would
  // never end.
  EXPECT_EQ(StringUtil::Replace("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(StringUtil::Replace("abcabc", "bc", ""), "aa");
  // An empty search string leaves the text unchanged.
  EXPECT_EQ(StringUtil::Replace("abc", "", "x"), "abc");
  EXPECT_EQ(StringUtil::Replace("a.b.c", ".", "::"), "a::b::c");
}

namespace {

enum class Fruit { Apple, Banana, Cherry };

constexpr std::array<std::pair<std::string_view, Fruit>, 3> kFruitNames = {{
    {"Apple", Fruit::Apple},
    {"Banana", Fruit::Banana},
    {"Cherry", Fruit::Cherry},
}};

}  // namespace

TEST(StringUtil, ParseEnumByName) {
  EXPECT_EQ(StringUtil::ParseEnum<Fruit>("Banana", kFruitNames), Fruit::Banana);
  // Surrounding white space is ignored, while case counts unless the flag is set.
  EXPECT_EQ(StringUtil::ParseEnum<Fruit>(" Cherry\n", kFruitNames), Fruit::Cherry);
  EXPECT_EQ(StringUtil::ParseEnum<Fruit>("banana", kFruitNames), std::nullopt);
  EXPECT_EQ(StringUtil::ParseEnum<Fruit>("bANANA", kFruitNames, true), Fruit::Banana);
  EXPECT_EQ(StringUtil::ParseEnum<Fruit>("Durian", kFruitNames, true), std::nullopt);
  EXPECT_EQ(StringUtil::ParseEnum<Fruit>("", kFruitNames, true), std::nullopt);
  // The whole name has to match; a known name at the start is not enough.
  EXPECT_EQ(StringUtil::ParseEnum<Fruit>("Apple2", kFruitNames), std::nullopt);
  EXPECT_EQ(StringUtil::EnumName(Fruit::Cherry, kFruitNames), std::optional<std::string_view>("Cherry"));
}
