/*
 * Computes MD5 through the shared EvpDigest helper; text is viewed as raw bytes, without
 * conversion, and takes the same path.
 */
#include "engine/serial/Md5.h"

#include "engine/serial/EvpDigest.h"
#include "engine/serial/Hex.h"

namespace engine {

Md5::Digest Md5::Compute(std::span<const std::uint8_t> bytes) {
  Digest digest{};
  // The digest's 16 bytes must match the size of EVP_md5(), or the result is all zeros.
  detail::EvpDigest(EVP_md5(), "Md5", bytes, digest);
  return digest;
}

Md5::Digest Md5::Compute(std::string_view bytes) {
  return Compute(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::string Md5::HexDigest(std::span<const std::uint8_t> bytes) { return ToHex(Compute(bytes)); }
std::string Md5::HexDigest(std::string_view bytes) { return ToHex(Compute(bytes)); }

std::string Md5::ToHex(const Digest& digest) { return LowerHex(digest); }

}  // namespace engine
