#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessHost.h"

// Image bytes as a download or a file would bring them. Bad bytes leave the texture as it was.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::HeadlessHost host;
  engine::Texture2D texture(3, 2, engine::TextureFormat::RGBA32);
  if (texture.LoadImage(std::span<const std::uint8_t>(data, size))) {
    if (texture.Width() <= 0 || texture.Height() <= 0 || texture.Width() > 8192 || texture.Height() > 8192) {
      __builtin_trap();
    }
    return 0;
  }
  if (texture.Width() != 3 || texture.Height() != 2 || texture.Format() != engine::TextureFormat::RGBA32) {
    __builtin_trap();
  }
  return 0;
}
