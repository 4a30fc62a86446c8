/*
 * Manages a render target whose settings outlive its pixels: Create allocates them, Release drops
 * them, and Clear and SetActive create them on demand. Anti-aliasing is locked while the pixels
 * exist and can change again after Release. The active texture is a weak reference in the current
 * world's RenderService, so someone else must own it.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderService.h"

namespace engine {
namespace {

bool ValidDepth(int bits) { return bits == 0 || bits == 16 || bits == 24 || bits == 32; }
bool ValidSamples(int samples) { return samples == 1 || samples == 2 || samples == 4 || samples == 8; }

int ClampSize(int size, const char* what) {
  if (size >= 1 && size <= Texture::kMaxSize) return size;
  Log::Error(std::string("RenderTexture: ") + what + " " + std::to_string(size) + " is outside 1.." +
             std::to_string(Texture::kMaxSize));
  return std::clamp(size, 1, Texture::kMaxSize);
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth) {
  SetSizeFields(ClampSize(width, "width"), ClampSize(height, "height"));
  SetGpuLayout(4);
  if (!SetDepth(depth)) depth_ = 24;
}

RenderTexture::~RenderTexture() = default;

bool RenderTexture::SetDepth(int bits) {
  if (!ValidDepth(bits)) {
    Log::Error("RenderTexture: a depth buffer of " + std::to_string(bits) + " bits is not supported (0, 16, 24 or 32)");
    return false;
  }
  depth_ = bits;
  return true;
}

bool RenderTexture::SetAntiAliasing(int samples) {
  if (!ValidSamples(samples)) {
    Log::Error("RenderTexture: anti-aliasing of " + std::to_string(samples) + " samples is not supported (1, 2, 4 or 8)");
    return false;
  }
  if (created_) {
    Log::Error("RenderTexture: anti-aliasing cannot change once the texture is created");
    return false;
  }
  antiAliasing_ = samples;
  return true;
}

bool RenderTexture::Create() {
  // Keeps what is already drawn; assigning again would zero it.
  if (created_) return true;
  // Four zero bytes per pixel, so 2 by 3 takes 24 bytes. Widening before the multiplication keeps
  // large sizes from overflowing int.
  MutableGpu().assign(static_cast<size_t>(Width()) * static_cast<size_t>(Height()) * 4, 0);
  created_ = true;
  return true;
}

void RenderTexture::Release() {
  MutableGpu().clear();
  // clear() alone keeps the capacity; this asks for the memory back.
  MutableGpu().shrink_to_fit();
  created_ = false;
}

void RenderTexture::Clear(Color32 color) {
  Create();
  auto& gpu = MutableGpu();
  for (size_t i = 0; i + 3 < gpu.size(); i += 4) {
    gpu[i] = color.r;
    gpu[i + 1] = color.g;
    gpu[i + 2] = color.b;
    gpu[i + 3] = color.a;
  }
  MarkGpuWritten();
}

std::shared_ptr<RenderTexture> RenderTexture::Active() {
  // A destroyed texture locks to null and so reads as no active texture.
  return World::Current().Service<RenderService>().activeTexture.lock();
}

void RenderTexture::SetActive(const std::shared_ptr<RenderTexture>& texture) {
  // Creates the pixels up front, so an active texture has them from the start.
  if (texture) texture->Create();
  World::Current().Service<RenderService>().activeTexture = texture;
}

}  // namespace engine
