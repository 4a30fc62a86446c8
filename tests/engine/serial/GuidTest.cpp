/*
 * Checks how identifiers are made from random bytes, written in four text forms and read back.
 * Generation stamps fixed version and variant bits over the random bytes, so tests can feed chosen
 * bytes or a seeded generator and know the result.
 */
#include "engine/serial/Guid.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

using namespace engine;

TEST(Guid, NewGuidsAreVersionFourInLowerCase) {
  // The third group starts with version digit 4, and the fourth with 8, 9, a or b, whose top two
  // bits are the variant 10.
  const std::regex dashed("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  const std::regex plain("^[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}$");
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const Guid guid = Guid::NewGuid();
    const std::string text = guid.ToString();
    EXPECT_TRUE(std::regex_match(text, dashed)) << text;
    EXPECT_TRUE(std::regex_match(guid.ToString("N"), plain)) << guid.ToString("N");
    EXPECT_EQ(guid.ToString("D"), text);
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), 200u);
}

TEST(Guid, VersionAndVariantBitsOverrideTheRandomBytes) {
  Guid::Bytes ones;
  ones.fill(0xff);
  // Only six bits are forced: byte 6 turns from ff into 4f and byte 8 into bf.
  EXPECT_EQ(Guid::FromRandomBytes(ones).ToString(), "ffffffff-ffff-4fff-bfff-ffffffffffff");
  EXPECT_EQ(Guid::FromRandomBytes(Guid::Bytes{}).ToString(), "00000000-0000-4000-8000-000000000000");
}

TEST(Guid, SeededGeneratorRepeats) {
  std::mt19937 first(42), second(42), other(43);
  const Guid a = Guid::NewGuid(first);
  EXPECT_EQ(a, Guid::NewGuid(second));
  EXPECT_NE(a, Guid::NewGuid(other));
  // Each call advances the generator, so a second identifier from it differs.
  EXPECT_NE(Guid::NewGuid(first), a);
}

TEST(Guid, FormsAndParsing) {
  Guid::Bytes bytes;
  // Multiples of 17 give the bytes 00, 11, 22 up to ff, so a swapped byte is visible. The text
  // follows array order.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 17);
  const Guid guid(bytes);
  EXPECT_EQ(guid.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
  EXPECT_EQ(guid.ToString("N"), "00112233445566778899aabbccddeeff");
  EXPECT_EQ(guid.ToString("B"), "{00112233-4455-6677-8899-aabbccddeeff}");
  EXPECT_EQ(guid.ToString("P"), "(00112233-4455-6677-8899-aabbccddeeff)");

  for (const char* text : {"00112233-4455-6677-8899-aabbccddeeff", "00112233445566778899AABBCCDDEEFF",
                           "{00112233-4455-6677-8899-AABBCCDDEEFF}", "(00112233-4455-6677-8899-aabbccddeeff)"}) {
    EXPECT_EQ(Guid::Parse(text), std::optional<Guid>(guid)) << text;
  }
  // Near misses: one digit short, one too many, a misplaced dash, mismatched brackets and a
  // trailing space.
  for (const char* text : {"", "00112233-4455-6677-8899-aabbccddeef", "00112233-4455-6677-8899-aabbccddeefg",
                           "0011223-34455-6677-8899-aabbccddeeff", "{00112233-4455-6677-8899-aabbccddeeff)",
                           "00112233445566778899aabbccddeef "}) {
    EXPECT_FALSE(Guid::Parse(text).has_value()) << text;
  }
  EXPECT_TRUE(Guid().IsEmpty());
  EXPECT_FALSE(guid.IsEmpty());
}
