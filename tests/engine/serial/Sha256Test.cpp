/*
 * Checks SHA-256 against published digests, from short inputs to a million letters.
 */
#include "engine/serial/Sha256.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Sha256, KnownDigests) {
  struct Case {
    std::string input;
    const char* hex;
  };
  // The third message has 56 bytes. With the padding byte and the 8-byte length it no longer fits
  // one 64-byte block, which forces a second one.
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Sha256::HexDigest(c.input), c.hex) << c.input.substr(0, 40);
  // Embedded NUL bytes are part of the input.
  EXPECT_NE(Sha256::HexDigest(std::string_view("a\0b", 3)), Sha256::HexDigest("a"));
}
