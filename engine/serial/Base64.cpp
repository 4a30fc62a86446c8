#include "engine/serial/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace engine {
namespace {

bool IsAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The text without skipped characters, or nothing when it is not well formed.
// EVP_DecodeBlock alone would accept '=' in the middle and unpadded tails.
std::optional<std::string> Canonical(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text) {
    if (!IsSkipped(c)) compact += c;
  }
  if (compact.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=') ++padding;
  for (std::size_t i = 0; i + padding < compact.size(); ++i) {
    if (!IsAlphabet(compact[i])) return std::nullopt;
  }
  return compact;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return {};
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  // EVP_EncodeBlock takes an int length; encode in chunks that are a multiple of three.
  constexpr std::size_t kChunk = 3 * (1 << 28);
  std::size_t written = 0;
  for (std::size_t offset = 0; offset < bytes.size(); offset += kChunk) {
    const std::size_t length = std::min(kChunk, bytes.size() - offset);
    written += EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + written), bytes.data() + offset,
                               static_cast<int>(length));
  }
  out.resize(written);
  return out;
}

std::string Base64::Encode(std::string_view bytes) {
  return Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
  const auto compact = Canonical(text);
  if (!compact) return std::nullopt;
  if (compact->empty()) return std::vector<std::uint8_t>();
  std::vector<std::uint8_t> out(compact->size() / 4 * 3);
  // Quartets decode independently, so chunks of a multiple of four bytes are safe.
  constexpr std::size_t kChunk = 4 * (1 << 28);
  std::size_t written = 0;
  for (std::size_t offset = 0; offset < compact->size(); offset += kChunk) {
    const std::size_t length = std::min(kChunk, compact->size() - offset);
    const int n = EVP_DecodeBlock(out.data() + written, reinterpret_cast<const unsigned char*>(compact->data() + offset),
                                  static_cast<int>(length));
    if (n < 0) return std::nullopt;
    written += static_cast<std::size_t>(n);
  }
  // EVP_DecodeBlock counts the padding as zero bytes.
  std::size_t padding = 0;
  if (compact->back() == '=') ++padding;
  if (compact->size() >= 2 && (*compact)[compact->size() - 2] == '=') ++padding;
  out.resize(written - padding);
  return out;
}

std::optional<std::string> Base64::DecodeToString(std::string_view text) {
  auto bytes = Decode(text);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine
