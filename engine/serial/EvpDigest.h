#pragma once
#include <cstdint>
#include <span>

#include <openssl/evp.h>

namespace engine::detail {

// Fills `out` with the digest of `bytes` by `algorithm`; zeros and an error line when the crypto
// library refuses or the sizes differ.
void EvpDigest(const EVP_MD* algorithm, const char* name, std::span<const std::uint8_t> bytes,
               std::span<std::uint8_t> out);

}  // namespace engine::detail
