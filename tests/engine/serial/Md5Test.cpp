/*
 * Checks MD5 against published digests and confirms that the text, byte and raw-digest entry
 * points agree with each other.
 */
#include "engine/serial/Md5.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

TEST(Md5, KnownDigests) {
  struct Case {
    std::string input;
    const char* hex;
  };
  // The million-letter input runs through thousands of 64-byte blocks, so state carried from block
  // to block and the length in the padding are tested too.
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
      {std::string(1'000'000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
  };
  for (const auto& c : cases) EXPECT_EQ(Md5::HexDigest(c.input), c.hex) << c.input.substr(0, 40);
}

TEST(Md5, BytesAndTextGiveTheSameDigest) {
  const std::vector<std::uint8_t> bytes = {'a', 'b', 'c'};
  EXPECT_EQ(Md5::HexDigest(bytes), "900150983cd24fb0d6963f7d28e17f72");
  const Md5::Digest digest = Md5::Compute(std::string_view("abc"));
  // Digest bytes stand in the order of the hex text, which for abc starts with 90 and ends with
  // 72.
  EXPECT_EQ(digest[0], 0x90);
  EXPECT_EQ(digest[15], 0x72);
  EXPECT_EQ(Md5::ToHex(digest), Md5::HexDigest(bytes));
  // Embedded NUL bytes are part of the input.
  EXPECT_NE(Md5::HexDigest(std::string_view("a\0b", 3)), Md5::HexDigest(std::string_view("a")));
}
