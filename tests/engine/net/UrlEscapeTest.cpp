/*
 * Checks, through tables of input and expected output, three ways of percent-escaping text and the
 * one decoder that reverses them. The escapers differ in which characters pass unchanged and in
 * how a space is written. A closing round trip over all 256 byte values ties two of the escapers
 * to the decoder.
 */
#include "engine/net/UrlEscape.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Case {
  std::string input;
  std::string expected;
};

TEST(UrlEscape, FormEscapeUsesPlusForSpacesAndCapitalHex) {
  const Case cases[] = {
      {"a b&c=d/e", "a+b%26c%3Dd%2Fe"},
      {"-_.*~", "-_.*%7E"},
      {"caf\xC3\xA9", "caf%C3%A9"},
      {"100% \"sure\"", "100%25+%22sure%22"},
      {std::string("nul\0byte", 8), "nul%00byte"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlEscape::Escape(c.input), c.expected) << c.input;
}

TEST(UrlEscape, DataStringKeepsOnlyUnreservedAndUsesPercentTwentyForSpaces) {
  const Case cases[] = {
      {"a b+c/d~e", "a%20b%2Bc%2Fd~e"},
      {"key=value&x", "key%3Dvalue%26x"},
      {"\xF0\x9F\x90\x84", "%F0%9F%90%84"},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlEscape::EscapeDataString(c.input), c.expected) << c.input;
}

TEST(UrlEscape, WholeUriKeepsSeparatorsAndEscapesTheRest) {
  const Case cases[] = {
      {"bundle-identifier=com.x&language=chinese simplified&mycenter-arg=a/b",
       "bundle-identifier=com.x&language=chinese%20simplified&mycenter-arg=a/b"},
      {"https://h.org/p?q=\xC3\xBC#frag", "https://h.org/p?q=%C3%BC#frag"},
      {":/?#[]@!$&'()*+,;=", ":/?#[]@!$&'()*+,;="},
      {"<>\"{}|\\^` %", "%3C%3E%22%7B%7D%7C%5C%5E%60%20%25"},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlEscape::EscapeUri(c.input), c.expected) << c.input;
}

TEST(UrlEscape, UnescapeDecodesPlusAndEitherCaseAndLeavesBrokenEscapes) {
  // A percent sign without two hex digits after it stays as it is, and decoding resumes at the
  // next character: in "%%41" the first sign is kept and %41 becomes A, giving "%A".
  const Case cases[] = {
      {"a+b%20c%2fd%2F", "a b c/d/"},
      {"%C3%A9t%c3%a9", "\xC3\xA9t\xC3\xA9"},
      {"100%", "100%"},
      {"%zz%4", "%zz%4"},
      {"%%41", "%A"},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlEscape::Unescape(c.input), c.expected) << c.input;
}

TEST(UrlEscape, UnescapeUndoesFormEscapeForEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(UrlEscape::Unescape(UrlEscape::Escape(all)), all);
  // This holds although Unescape turns a plus into a space, because EscapeDataString writes a real
  // plus as %2B.
  EXPECT_EQ(UrlEscape::Unescape(UrlEscape::EscapeDataString(all)), all);
}

}  // namespace
