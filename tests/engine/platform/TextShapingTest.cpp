#include "engine/platform/TextShaping.h"

#include <gtest/gtest.h>

#include "engine/serial/Utf.h"

using namespace engine;

TEST(TextShaping, ArabicAndPersianLettersTakeTheirPresentationForms) {
  struct Case {
    const char* word;
    std::u32string forms;
  };
  const Case cases[] = {
      // سلام: initial seen, final lam-alef ligature, isolated meem.
      {"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", U"\uFEB3\uFEFC\uFEE1"},
      // کتاب (Persian keheh): initial keheh, medial teh, final alef, isolated beh.
      {"\xDA\xA9\xD8\xAA\xD8\xA7\xD8\xA8", U"\uFB90\uFE98\uFE8E\uFE8F"},
      // پدر (Persian peh): initial peh, final dal, isolated reh (dal never joins forward).
      {"\xD9\xBE\xD8\xAF\xD8\xB1", U"\uFB58\uFEAA\uFEAD"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf::ToUtf32(ShapeArabic(c.word)), c.forms) << c.word;
}

TEST(TextShaping, OtherTextIsUnchanged) {
  for (const char* text : {"", "Hello, farm! 123", "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x90\x94"}) {
    EXPECT_EQ(ShapeArabic(text), text);
  }
  // Latin around an Arabic word keeps its place and letters.
  EXPECT_EQ(Utf::ToUtf32(ShapeArabic("Farm \xD9\xBE\xD8\xAF\xD8\xB1 1")), U"Farm \uFB58\uFEAA\uFEAD 1");
}
