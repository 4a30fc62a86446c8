#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks).
class Base64 {
 public:
  static std::string Encode(std::span<const std::uint8_t> bytes);
  static std::string Encode(std::string_view bytes);

  // Spaces, tabs and line breaks are skipped. Anything else outside the
  // alphabet, a length that is not a multiple of four, or padding anywhere but
  // at the end fails.
  static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
  static std::optional<std::string> DecodeToString(std::string_view text);
};

}  // namespace engine
