#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// SHA-256 digests, for names derived from outside text (cache files named after addresses).
class Sha256 {
 public:
  using Digest = std::array<std::uint8_t, 32>;

  static Digest Compute(std::span<const std::uint8_t> bytes);
  static Digest Compute(std::string_view bytes);
  // 64 lower-case hexadecimal digits.
  static std::string HexDigest(std::string_view bytes);
};

}  // namespace engine
