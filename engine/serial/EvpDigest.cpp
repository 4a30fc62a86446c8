/*
 * Runs OpenSSL's one-shot digest call for the hash classes, which pass their own name for the log
 * line.
 */
#include "engine/serial/EvpDigest.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine::detail {

void EvpDigest(const EVP_MD* algorithm, const char* name, std::span<const std::uint8_t> bytes,
               std::span<std::uint8_t> out) {
  unsigned int length = 0;
  // The size is compared first because EVP_Digest writes a whole digest without knowing how long
  // the buffer is.
  if (static_cast<size_t>(EVP_MD_size(algorithm)) == out.size() &&
      EVP_Digest(bytes.data(), bytes.size(), out.data(), &length, algorithm, nullptr) == 1 && length == out.size()) {
    return;
  }
  std::fill(out.begin(), out.end(), 0);
  Log::Error(std::string(name) + ": the crypto library refused to compute a digest");
}

}  // namespace engine::detail
