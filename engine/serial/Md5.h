#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// MD5 digests, for checksums and request signatures (not for secrets).
class Md5 {
 public:
  using Digest = std::array<std::uint8_t, 16>;

  static Digest Compute(std::span<const std::uint8_t> bytes);
  static Digest Compute(std::string_view bytes);
  // 32 lower-case hexadecimal digits, two per byte in byte order.
  static std::string HexDigest(std::span<const std::uint8_t> bytes);
  static std::string HexDigest(std::string_view bytes);
  static std::string ToHex(const Digest& digest);
};

}  // namespace engine
