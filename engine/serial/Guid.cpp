/*
 * Creates, parses and prints 128-bit identifiers. Parse picks the layout by length and leaves the
 * digits to ParseDigits, while both NewGuid overloads end in FromRandomBytes, which sets the fixed
 * bits. Bytes stay in text order, so neither direction swaps any.
 */
#include "engine/serial/Guid.h"

namespace engine {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsDashPosition(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

// Relies on Parse for the length: 32 characters, or 36 with four dashes, give 32 digits, so digit
// / 2 stays below 16.
std::optional<Guid> ParseDigits(std::string_view text, bool dashed) {
  Guid::Bytes bytes{};
  std::size_t digit = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (dashed && IsDashPosition(i)) {
      if (text[i] != '-') return std::nullopt;
      continue;
    }
    const int value = HexValue(text[i]);
    if (value < 0) return std::nullopt;
    // The even digit fills the high half: "a7" gives 0xa0, then 0xa0 | 0x07 = 0xa7.
    bytes[digit / 2] = static_cast<std::uint8_t>(bytes[digit / 2] | (digit % 2 == 0 ? value << 4 : value));
    ++digit;
  }
  return Guid(bytes);
}

}  // namespace

Guid Guid::NewGuid() {
  // One device per thread, so concurrent calls share no generator object.
  thread_local std::random_device device;
  return NewGuid(device);
}

Guid Guid::FromRandomBytes(Bytes bytes) {
  // The high four bits become the version, 4, and the top two bits of byte 8 become the variant,
  // 10: 0xff turns into 0x4f and 0xbf.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);
  return Guid(bytes);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
  if (text.size() == 32) return ParseDigits(text, false);
  if (text.size() == 36) return ParseDigits(text, true);
  if (text.size() != 38) return std::nullopt;
  const bool braces = text.front() == '{' && text.back() == '}';
  const bool parentheses = text.front() == '(' && text.back() == ')';
  if (!braces && !parentheses) return std::nullopt;
  return ParseDigits(text.substr(1, 36), true);
}

std::string Guid::ToString(std::string_view format) const {
  static constexpr char kDigits[] = "0123456789abcdef";
  const bool dashes = format != "N" && format != "n";
  std::string out;
  out.reserve(38);
  if (format == "B" || format == "b") out += '{';
  if (format == "P" || format == "p") out += '(';
  for (std::size_t i = 0; i < bytes_.size(); ++i) {
    if (dashes && (i == 4 || i == 6 || i == 8 || i == 10)) out += '-';
    out += kDigits[bytes_[i] >> 4];
    out += kDigits[bytes_[i] & 0x0f];
  }
  if (format == "B" || format == "b") out += '}';
  if (format == "P" || format == "p") out += ')';
  return out;
}

}  // namespace engine
