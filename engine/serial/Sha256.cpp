/*
 * Computes SHA-256 through the shared EvpDigest helper; text is hashed as its raw bytes, and a
 * failure there shows up as 32 zero bytes.
 */
#include "engine/serial/Sha256.h"

#include "engine/serial/EvpDigest.h"
#include "engine/serial/Hex.h"

namespace engine {

Sha256::Digest Sha256::Compute(std::span<const std::uint8_t> bytes) {
  Digest digest{};
  detail::EvpDigest(EVP_sha256(), "Sha256", bytes, digest);
  return digest;
}

Sha256::Digest Sha256::Compute(std::string_view bytes) {
  return Compute(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::string Sha256::HexDigest(std::string_view bytes) { return LowerHex(Compute(bytes)); }

}  // namespace engine
