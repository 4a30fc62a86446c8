/*
 * Checks Base64 encoding and decoding against fixed pairs, round trips, malformed text and text
 * broken up by white space.
 */
#include "engine/serial/Base64.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Base64, KnownVectorsBothWays) {
  struct Case {
    const char* plain;
    const char* encoded;
  };
  // The last two pairs reach the alphabet's final symbols: ff fe splits into 63, 63, 56, which
  // gives "//4=".
  const Case cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
                        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe", "//4="},
                        {"\xfb\xef", "++8="}};
  for (const auto& c : cases) {
    EXPECT_EQ(Base64::Encode(std::string_view(c.plain)), c.encoded);
    EXPECT_EQ(Base64::DecodeToString(c.encoded), std::optional<std::string>(c.plain)) << c.encoded;
  }
}

TEST(Base64, EveryByteValueAndLengthRoundTrips) {
  std::vector<std::uint8_t> bytes;
  for (int length = 0; length <= 300; ++length) {
    const auto encoded = Base64::Encode(bytes);
    EXPECT_EQ(encoded.size(), 4 * ((bytes.size() + 2) / 3));
    const auto decoded = Base64::Decode(encoded);
    ASSERT_TRUE(decoded.has_value()) << length;
    ASSERT_EQ(*decoded, bytes) << length;
    // 37 is odd, so 256 steps in a row give each byte value once.
    bytes.push_back(static_cast<std::uint8_t>(length * 37 + 11));
  }
  // The explicit length keeps the NUL, where a plain literal would stop.
  const std::string withNul("a\0b", 3);
  EXPECT_EQ(Base64::DecodeToString(Base64::Encode(withNul)), withNul);
}

TEST(Base64, InvalidInputFails) {
  // Covers wrong or misplaced padding, the URL alphabet's - and _, and bytes above 0x7f, which are
  // negative where char is signed.
  for (const char* text : {"Zg=", "Zg", "Z", "Z===", "====", "Zg==Zg==", "Zm=v", "Zm9v!A==", "Zm9v-_==", "Zm9v\x80\x80\x80\x80",
                           "Zm9vY", "=Zm9"}) {
    EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
  }
}

TEST(Base64, WhiteSpaceAndLineBreaksAreSkipped) {
  EXPECT_EQ(Base64::DecodeToString("Zm9v\r\nYmFy"), "foobar");
  EXPECT_EQ(Base64::DecodeToString(" Zm9v YmE= \n"), "fooba");
  // White space alone counts as empty input, not as an error.
  EXPECT_EQ(Base64::DecodeToString("\t\n"), "");
}
