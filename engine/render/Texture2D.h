#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextureFormat { RGB24 = 3, RGBA32 = 4 };

// A CPU pixel buffer with a GPU copy. Pixel writes change the CPU side only;
// Apply uploads it. No mip chain is kept. (0, 0) is the bottom-left pixel.
class Texture2D : public Texture {
 public:
  // Loads .png, .jpg and .jpeg files.
  static const AssetType& StaticAssetType();

  // A size outside 1..kMaxSize logs an error and gives an empty texture. The pixels start
  // as transparent black. `mipChain` is accepted for familiarity; no mip levels are kept.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false,
            bool linear = false);

  TextureFormat Format() const { return format_; }
  int MipmapCount() const { return 1; }
  bool IsLinear() const { return linear_; }

  // Coordinates outside the texture wrap or clamp by the wrap mode.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);

  std::vector<Color> GetPixels() const;
  // Empty (and an error) when the block leaves the texture.
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
  std::vector<Color32> GetPixels32() const;
  // Whole texture, rows bottom up; false (and nothing written) on a wrong count.
  bool SetPixels(std::span<const Color> colors);
  bool SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
  bool SetPixels32(std::span<const Color32> colors);
  bool SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors);

  // Copies the CPU side to the GPU side.
  void Apply(bool updateMipmaps = true);

  // New size and format; the pixels are cleared on both sides.
  bool Reinitialize(int width, int height);
  bool Reinitialize(int width, int height, TextureFormat format, bool hasMipMap = false);

  // The CPU bytes in the texture's own layout, live: writes through the span change the texture.
  std::span<uint8_t> GetRawTextureData() { return cpu_; }
  std::span<const uint8_t> GetRawTextureData() const { return cpu_; }
  // Replaces the CPU bytes; false when the size does not match exactly.
  bool LoadRawTextureData(std::span<const uint8_t> bytes);

  // Decodes a PNG (as RGBA32) or a JPEG (as RGB24), resizes to it and uploads. Bad or
  // oversized images give false and leave the texture as it was.
  bool LoadImage(std::span<const uint8_t> bytes);
  bool LoadImage(std::string_view bytes);
  // The CPU side as a PNG file; empty for an empty texture.
  std::vector<uint8_t> EncodeToPNG() const;

  // Copies `source` (pixels, from the bottom left) of the active render texture, or of the
  // screen when none is active, to (destX, destY) of the CPU side. The part outside either
  // surface is left out with an error.
  void ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);

 private:
  bool Allocate(int width, int height, TextureFormat format, const char* what);
  int Bpp() const { return format_ == TextureFormat::RGB24 ? 3 : 4; }
  size_t Offset(int x, int y) const;
  Color32 Read(size_t offset) const;
  void Write(size_t offset, Color32 color);
  bool CheckBlock(int x, int y, int blockWidth, int blockHeight, const char* what) const;
  int WrapCoordinate(int value, int size) const;

  TextureFormat format_ = TextureFormat::RGBA32;
  bool linear_ = false;
  std::vector<uint8_t> cpu_;
};

}  // namespace engine
