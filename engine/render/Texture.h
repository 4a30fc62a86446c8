#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

// Stands for the GPU texture in calls to native plug-ins. 0 is none.
using NativeTextureHandle = std::uintptr_t;

// Base of 2D textures and render textures: a size, sampling settings and the
// "GPU side", a pixel buffer that uploads and native plug-ins write. Rows run
// from the bottom of the image up, as texture coordinates do.
class Texture : public Asset {
 public:
  // The largest width or height of any texture.
  static constexpr int kMaxSize = 8192;

  // Authored texture paths load as 2D textures.
  static const AssetType& StaticAssetType();

  ~Texture() override;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  TextureWrapMode GetWrapMode() const { return wrapMode_; }
  void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }
  FilterMode GetFilterMode() const { return filterMode_; }
  void SetFilterMode(FilterMode mode) { filterMode_ = mode; }

  NativeTextureHandle GetNativeTexturePtr() const { return handle_; }
  // The live texture with that handle, or null.
  static Texture* FromNativeHandle(NativeTextureHandle handle);

  // The GPU side: BytesPerPixel() bytes per pixel, rows bottom up.
  const std::vector<uint8_t>& GpuBytes() const { return gpu_; }
  int BytesPerPixel() const { return gpuBytesPerPixel_; }
  // Counts every write to the GPU side (uploads and plug-in writes).
  uint64_t GpuVersion() const { return gpuVersion_; }

  // Writes a packed rectangle of 8-bit RGBA pixels into the GPU side, converting to its
  // layout. False (and nothing written) when the rectangle leaves the texture or the
  // bytes are too few.
  bool WriteGpuRect(int x, int y, int width, int height, std::span<const uint8_t> rgba);

 protected:
  Texture();
  void SetSizeFields(int width, int height) {
    width_ = width;
    height_ = height;
  }
  std::vector<uint8_t>& MutableGpu() { return gpu_; }
  void SetGpuLayout(int bytesPerPixel) { gpuBytesPerPixel_ = bytesPerPixel; }
  void MarkGpuWritten() { ++gpuVersion_; }
  // Makes sure the GPU side exists before it is written.
  virtual void PrepareGpu() {}

 private:
  int width_ = 0;
  int height_ = 0;
  TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
  FilterMode filterMode_ = FilterMode::Bilinear;
  NativeTextureHandle handle_ = 0;
  std::vector<uint8_t> gpu_;
  int gpuBytesPerPixel_ = 4;
  uint64_t gpuVersion_ = 0;
};

}  // namespace engine
