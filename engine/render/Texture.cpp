/*
 * Keeps a table of live textures by handle and writes pixel rectangles into their GPU side.
 * Construction enters a texture in the table and destruction removes it, so a native caller
 * holding only a number can get back to the object. The table is shared by all threads and is
 * touched only under its mutex; pixel writes take no lock.
 */
#include "engine/render/Texture.h"

#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Handles are process-wide and never reused, so a stale handle finds nothing.
struct HandleRegistry {
  std::mutex mutex;
  std::unordered_map<NativeTextureHandle, Texture*> textures;
  // Starts at 1 because 0 means no texture.
  NativeTextureHandle next = 1;
};

HandleRegistry& Registry() {
  static auto* registry = new HandleRegistry();  // outlives textures released at exit
  return *registry;
}

}  // namespace

const AssetType& Texture::StaticAssetType() { return Texture2D::StaticAssetType(); }

Texture::Texture() {
  auto& registry = Registry();
  std::lock_guard lock(registry.mutex);
  // Taking the number and storing the entry under one lock keeps two threads from getting the same
  // handle.
  handle_ = registry.next++;
  registry.textures[handle_] = this;
}

Texture::~Texture() {
  auto& registry = Registry();
  std::lock_guard lock(registry.mutex);
  registry.textures.erase(handle_);
}

// The lock covers the lookup only, so the caller must keep the texture alive while using the
// pointer.
Texture* Texture::FromNativeHandle(NativeTextureHandle handle) {
  auto& registry = Registry();
  std::lock_guard lock(registry.mutex);
  auto it = registry.textures.find(handle);
  return it == registry.textures.end() ? nullptr : it->second;
}

bool Texture::WriteGpuRect(int x, int y, int width, int height, std::span<const uint8_t> rgba) {
  // Runs before the checks, so even a refused rectangle may bring the GPU side into being.
  PrepareGpu();
  // Subtracting from the texture size avoids overflow in x + width. In a 256-wide texture a
  // 64-wide rectangle fits at x = 192 but not at 193.
  if (x < 0 || y < 0 || width < 0 || height < 0 || x > width_ - width || y > height_ - height) {
    Log::Error("Texture '" + Name() + "': the rectangle (" + std::to_string(x) + ", " + std::to_string(y) + ", " +
               std::to_string(width) + " x " + std::to_string(height) + ") lies outside the " +
               std::to_string(width_) + " x " + std::to_string(height_) + " texture");
    return false;
  }
  const size_t needed = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  if (rgba.size() < needed) {
    Log::Error("Texture '" + Name() + "': " + std::to_string(rgba.size()) + " bytes given for a rectangle of " +
               std::to_string(needed));
    return false;
  }
  // An empty rectangle succeeds without raising the version.
  if (width == 0 || height == 0) return true;
  const size_t bpp = static_cast<size_t>(gpuBytesPerPixel_);
  for (int row = 0; row < height; ++row) {
    const uint8_t* source = rgba.data() + static_cast<size_t>(row) * static_cast<size_t>(width) * 4;
    // With 3 bytes per pixel and a width of 8, pixel (2, 1) starts at byte (1 * 8 + 2) * 3 = 30.
    uint8_t* target = gpu_.data() + (static_cast<size_t>(y + row) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * bpp;
    for (int column = 0; column < width; ++column) {
      // The source always steps by 4, so a 3-byte layout drops alpha. The layout must not exceed 4
      // bytes.
      for (size_t channel = 0; channel < bpp; ++channel) target[channel] = source[channel];
      source += 4;
      target += bpp;
    }
  }
  MarkGpuWritten();
  return true;
}

}  // namespace engine
