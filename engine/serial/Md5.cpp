#include "engine/serial/Md5.h"

#include <openssl/evp.h>

#include "engine/core/Log.h"

namespace engine {

Md5::Digest Md5::Compute(std::span<const std::uint8_t> bytes) {
  Digest digest{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
      length != digest.size()) {
    Log::Error("Md5: the crypto library refused to compute a digest");
    return Digest{};
  }
  return digest;
}

Md5::Digest Md5::Compute(std::string_view bytes) {
  return Compute(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::string Md5::HexDigest(std::span<const std::uint8_t> bytes) { return ToHex(Compute(bytes)); }
std::string Md5::HexDigest(std::string_view bytes) { return ToHex(Compute(bytes)); }

std::string Md5::ToHex(const Digest& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(digest.size() * 2);
  for (std::uint8_t byte : digest) {
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0f];
  }
  return out;
}

}  // namespace engine
