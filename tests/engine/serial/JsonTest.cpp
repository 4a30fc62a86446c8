/*
 * Checks the JSON layer's promises: bad input comes back as a result with a position instead of an
 * exception, and output is the same on each machine. Parsing yields a value or an error with line,
 * column and byte offset, and the value is null after a failure. The dump functions turn values
 * back into text in member order, and the typed getters read single members with a fallback.
 * Several tests feed dumped text back to the parser to tie both directions together.
 */
#include "engine/serial/Json.h"

#include <gtest/gtest.h>

#include <clocale>

#include "engine/serial/Utf.h"

using namespace engine;

TEST(Json, ParsesAndKeepsMemberOrder) {
  const auto result = ParseJson(R"({"zebra": 1, "apple": [true, null, "x"], "mango": {"b": 2.5, "a": -3}})");
  ASSERT_TRUE(result) << result.error;
  EXPECT_TRUE(result.error.empty());
  EXPECT_EQ(DumpCompact(result.value), R"({"zebra":1,"apple":[true,null,"x"],"mango":{"b":2.5,"a":-3}})");

  // Members added by index also stay in insertion order, not sorted by name.
  Json built;
  built["z"] = 1;
  built["a"] = 2;
  built["m"] = 3;
  EXPECT_EQ(DumpCompact(built), R"({"z":1,"a":2,"m":3})");
}

TEST(Json, IndentedOutput) {
  const Json json = {{"a", 1}, {"b", Json::array({true, "t\xC3\xA9"})}, {"c", Json::object()}};
  // Four spaces is the default indent. Empty containers stay on one line, and non-ASCII text is
  // written as plain UTF-8, not as escapes.
  EXPECT_EQ(DumpIndented(json), "{\n    \"a\": 1,\n    \"b\": [\n        true,\n        \"t\xC3\xA9\"\n    ],\n"
                                "    \"c\": {}\n}");
  EXPECT_EQ(DumpIndented(json, 2), "{\n  \"a\": 1,\n  \"b\": [\n    true,\n    \"t\xC3\xA9\"\n  ],\n  \"c\": {}\n}");
}

TEST(Json, ErrorsNameLineColumnAndByte) {
  struct Case {
    std::string text;
    std::size_t line, column, offset;
    const char* reason;
  };
  // Lines and columns start at 1, the byte offset at 0. In the accented case the x is byte 7 but
  // column 6, because each é takes two bytes and counts as one character. Truncated input is
  // reported just past its last byte.
  const Case cases[] = {
      {"", 1, 1, 0, "unexpected end of input"},
      {"[1, 2", 1, 6, 5, "unexpected end of input"},
      {"{\n  \"a\": 1,\n  \"b\": ]\n}", 3, 8, 19, "unexpected ']'"},
      {"{\"a\": 1,}", 1, 9, 8, "unexpected '}'"},
      {"{} x", 1, 4, 3, "expected end of input"},
      {"[1 2]", 1, 4, 3, "unexpected number literal"},
      {"\"\xC3\xA9\xC3\xA9\" x", 1, 6, 7, "expected end of input"},  // columns count characters
      {"// comment\n1", 1, 1, 0, "invalid literal"},
  };
  for (const auto& c : cases) {
    const auto result = ParseJson(c.text);
    EXPECT_FALSE(result) << c.text;
    EXPECT_TRUE(result.value.is_null());
    EXPECT_EQ(result.line, c.line) << c.text;
    EXPECT_EQ(result.column, c.column) << c.text;
    EXPECT_EQ(result.offset, c.offset) << c.text;
    const std::string where = "line " + std::to_string(c.line) + ", column " + std::to_string(c.column) + " (byte " +
                              std::to_string(c.offset) + ")";
    EXPECT_NE(result.error.find(where), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
  }
}

// The data service's reply that once crashed the player: writing its part back out recursed per level.
std::string DataReplyNested(std::size_t levels) {
  // The count covers the arrays only; the enclosing object adds one more level.
  return "{\"updaterData\": " + std::string(levels, '[') + std::string(levels, ']') + "}";
}

TEST(Json, DocumentsNestedTooDeepAreRefusedWithTheirPosition) {
  const auto deep = ParseJson(DataReplyNested(100000));
  EXPECT_FALSE(deep);
  EXPECT_TRUE(deep.value.is_null());
  // The object is level 1, so the array that opens level kMaxJsonDepth + 1 is the one refused.
  const std::size_t at = std::string("{\"updaterData\": ").size() + kMaxJsonDepth - 1;
  // The prefix is 16 bytes long, so the bracket at offset 16 opens level 2, and the one that opens
  // level kMaxJsonDepth + 1 stands kMaxJsonDepth - 1 bytes later. The text has a single line, so
  // the column is the offset plus one.
  EXPECT_EQ(deep.offset, at);
  EXPECT_EQ(deep.line, 1u);
  EXPECT_EQ(deep.column, at + 1);
  EXPECT_NE(deep.error.find("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"), std::string::npos)
      << deep.error;

  struct Case {
    const char* name;
    std::string text;
    bool ok;
  };
  const std::string limit = DataReplyNested(kMaxJsonDepth - 1);
  const std::string objects = [] {
    std::string text;
    // The loop includes its bound and so opens kMaxJsonDepth + 1 objects, showing that objects
    // count toward the limit like arrays.
    for (std::size_t i = 0; i <= kMaxJsonDepth; ++i) text += "{\"a\":";
    text += "1";
    return text + std::string(kMaxJsonDepth + 1, '}');
  }();
  // Only containers open at the same time count. Brackets in a string, even after an escaped
  // quote, add no level, and closing an array gives its level back, so 10,000 arrays in a row
  // pass.
  const Case cases[] = {
      {"exactly the limit", limit, true},
      {"one level more", DataReplyNested(kMaxJsonDepth), false},
      {"objects one level more", objects, false},
      {"brackets inside strings", "[\"" + std::string(10000, '[') + "\\\"[\"]", true},
      {"many shallow arrays in a row", "[" + [] {
         std::string t;
         for (int i = 0; i < 10000; ++i) t += "[[]],";
         return t;
       }() + "1]", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = ParseJson(c.text);
    EXPECT_EQ(result.ok, c.ok) << result.error;
    if (result) {
      // Whatever is accepted must also survive writing and reading again, including the document
      // at the exact limit.
      EXPECT_EQ(ParseJson(DumpCompact(result.value)).value, result.value);
    }
  }
}

TEST(Json, NumbersOutOfRangeAreAnErrorNotAThrow) {
  // 1e400 is valid syntax but exceeds the largest double, about 1.8e308. The message quotes the
  // number so it can be found.
  const auto result = ParseJson(R"({"k": {"type": "float", "value": 1e400}})");
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("1e400"), std::string::npos) << result.error;
}

TEST(Json, BadUtf8IsAnErrorOnReadAndReplacedOnWrite) {
  const auto result = ParseJson("[\"a\xFF\"]");
  EXPECT_FALSE(result);
  // The bracket, the quote and the letter come first, so the bad byte is at offset 3.
  EXPECT_EQ(result.offset, 3u);
  EXPECT_TRUE(Utf::IsValidUtf8(result.error)) << "the message quotes the input and must stay printable";

  // The literal is split because a hex escape takes as many hex digits as follow, and b is one.
  // Writing replaces the bad byte with U+FFFD, so the output remains valid UTF-8.
  const Json bad = std::string("a\xFF" "b");
  EXPECT_EQ(DumpCompact(bad), "\"a\xEF\xBF\xBD" "b\"");
}

TEST(Json, NumbersAreWrittenTheSameInEveryLocale) {
  // Covers the shortest decimal form, the sign of negative zero, the .0 that keeps 3.0 a float,
  // and the largest unsigned 64-bit integer.
  const Json numbers = {0.1, 2.5, -0.0, 1e-7, 3.0, 123456789012345678LL, 18446744073709551615ULL};
  const std::string expected = "[0.1,2.5,-0.0,1e-07,3.0,123456789012345678,18446744073709551615]";
  EXPECT_EQ(DumpCompact(numbers), expected);
  EXPECT_DOUBLE_EQ(ParseJson("1.5").value.get<double>(), 1.5);

  // Where a comma-decimal locale is installed, neither direction may change.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  bool switched = false;
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE", "fr_FR"}) {
    // Returns null when the locale is not installed. If none of them is, the second half of the
    // test is skipped.
    if (std::setlocale(LC_ALL, name)) {
      switched = true;
      break;
    }
  }
  if (switched) {
    EXPECT_EQ(DumpCompact(numbers), expected);
    EXPECT_DOUBLE_EQ(ParseJson("1.5").value.get<double>(), 1.5);
  }
  // The locale is process-wide and must be restored for later tests. Its name was copied into a
  // string because later setlocale calls may overwrite the returned buffer.
  std::setlocale(LC_ALL, previous.c_str());
}

TEST(Json, TypedGettersFallBackInsteadOfThrowing) {
  const Json json = ParseJson(R"({"s": "text", "i": 42, "neg": -7, "big": 5000000000, "u": 18446744073709551615,
                                  "d": 1.5, "b": true, "n": null})")
                        .value;
  EXPECT_EQ(GetString(json, "s"), "text");
  EXPECT_EQ(GetString(json, "i", "fallback"), "fallback");
  EXPECT_EQ(GetString(json, "missing", "fallback"), "fallback");
  EXPECT_EQ(GetInt(json, "i"), 42);
  EXPECT_EQ(GetInt(json, "neg"), -7);
  // Five billion does not fit in 32 bits, so the fallback is returned instead of a cut-off number.
  // The 64-bit getter reads it.
  EXPECT_EQ(GetInt(json, "big", -1), -1);
  // A fraction is not truncated to an integer, but an integer is accepted as a double.
  EXPECT_EQ(GetInt(json, "d", 9), 9);
  EXPECT_EQ(GetInt(json, "s", 9), 9);
  EXPECT_EQ(GetInt64(json, "big"), 5'000'000'000);
  EXPECT_EQ(GetInt64(json, "u", -1), -1);
  EXPECT_DOUBLE_EQ(GetDouble(json, "d"), 1.5);
  EXPECT_DOUBLE_EQ(GetDouble(json, "i"), 42.0);
  EXPECT_DOUBLE_EQ(GetDouble(json, "n", 0.25), 0.25);
  EXPECT_TRUE(GetBool(json, "b"));
  // The number 42 is not taken as true: the result follows the fallback both ways.
  EXPECT_TRUE(GetBool(json, "i", true));
  EXPECT_FALSE(GetBool(json, "i", false));

  const Json array = Json::array({1, 2});
  // An array or a null value has no members to look up, so the getters answer with the fallback.
  EXPECT_EQ(GetInt(array, "0", 5), 5);
  EXPECT_EQ(GetString(Json(), "s", "x"), "x");
}
