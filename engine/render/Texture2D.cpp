/*
 * Decodes PNG and JPEG data into a CPU pixel buffer, gives pixel access to it, and encodes it back
 * to PNG. Allocate sets the format, the size and both buffers together, and the other methods rely
 * on the CPU buffer holding exactly width * height * bytes per pixel. Pixel edits, raw loads and
 * ReadPixels stay on the CPU side until Apply copies the whole buffer across, while LoadImage
 * calls Apply itself. Decoders deliver the top row first, so rows are flipped on the way in and
 * again on the way out.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>

#include <jpeglib.h>
#include <png.h>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"

namespace engine {
namespace {

enum class ImageKind { Unknown, Png, Jpeg };

// Goes by the leading bytes, not by a file name. Each length test comes before the bytes are read,
// so empty or very short data ends as Unknown.
ImageKind KindOf(std::span<const uint8_t> bytes) {
  static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (bytes.size() >= sizeof(kPng) && std::memcmp(bytes.data(), kPng, sizeof(kPng)) == 0) return ImageKind::Png;
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return ImageKind::Jpeg;
  return ImageKind::Unknown;
}

bool ValidSize(int width, int height) {
  return width >= 1 && height >= 1 && width <= Texture::kMaxSize && height <= Texture::kMaxSize;
}

std::string SizeText(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// Image files store the top row first; textures the bottom row.
void CopyFlipped(const uint8_t* source, uint8_t* target, int width, int height, int bpp) {
  const size_t row = static_cast<size_t>(width) * static_cast<size_t>(bpp);
  // Row y lands in row height - 1 - y: of three rows, 0 goes to 2, 1 stays and 2 goes to 0.
  // Flipping twice restores the order, so loading and encoding share this. The two buffers must
  // not overlap.
  for (int y = 0; y < height; ++y) {
    std::memcpy(target + static_cast<size_t>(height - 1 - y) * row, source + static_cast<size_t>(y) * row, row);
  }
}

// The bytes per pixel are not recorded: DecodePng fills in 4 and DecodeJpeg 3, and LoadImage must
// pick the texture format to match.
struct Decoded {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // top row first
};

// PNGs of any layout come out as 8-bit RGBA.
bool DecodePng(std::span<const uint8_t> bytes, Decoded& out, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    error = std::string("cannot read the image header (") + image.message + ")";
    return false;
  }
  // The header's size is checked before any pixel memory is reserved, so a small file cannot claim
  // a huge buffer. Clamping to INT_MAX keeps the cast in range, and a clamped value is still
  // refused.
  if (!ValidSize(static_cast<int>(std::min<png_uint_32>(image.width, INT_MAX)),
                 static_cast<int>(std::min<png_uint_32>(image.height, INT_MAX)))) {
    error = "the image size " + std::to_string(image.width) + " x " + std::to_string(image.height) +
            " is outside 1.." + std::to_string(Texture::kMaxSize);
    png_image_free(&image);
    return false;
  }
  // Must be set before PNG_IMAGE_SIZE, which works out the buffer size from it: a 2 x 3 image
  // needs 2 * 3 * 4 = 24 bytes.
  image.format = PNG_FORMAT_RGBA;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.pixels.resize(PNG_IMAGE_SIZE(image));
  // A stride of 0 means tightly packed rows, top row first. On success libpng releases its own
  // state here, so the normal return needs no png_image_free.
  if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
    error = std::string("cannot decode the image (") + image.message + ")";
    png_image_free(&image);
    return false;
  }
  return true;
}

// The manager must stay the first member: the callbacks get only a pointer to it and cast that
// back to the whole struct to reach the jump buffer and the message.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that its error_exit never returns. The message is formatted first, because
// DecodeJpeg destroys the decoder right after the jump.
[[noreturn]] void JpegFail(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// A progressive file may hold any number of scans, each a pass over the whole image; real
// encoders use about ten, so a flood of them is refused rather than decoded for minutes.
constexpr int kMaxJpegScans = 500;

void JpegProgress(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  // Scan 500 still passes and scan 501 stops the decode, by the same jump as a library error.
  if (decompress->input_scan_number <= kMaxJpegScans) return;
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  std::snprintf(errors->message, sizeof errors->message, "more than %d scans", kMaxJpegScans);
  std::longjmp(errors->jump, 1);
}

// The library warns about damaged data (a cut file, a bad Huffman code) and goes on with made-up
// pixels; such a file is refused like any other bad one.
void JpegMessage(j_common_ptr info, int level) {
  // Warnings arrive with level -1 and end the decode; trace messages, at 0 and above, are dropped.
  if (level < 0) JpegFail(info);
}

// JPEGs come out as RGB. Nothing with a destructor lives in this frame: the library's errors
// leave it by longjmp.
bool DecodeJpeg(std::span<const uint8_t> bytes, Decoded& out, std::string& error) {
  jpeg_decompress_struct info;
  JpegErrors errors;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = JpegProgress;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JpegFail;
  errors.manager.emit_message = JpegMessage;
  errors.message[0] = '\0';
  // Set before the first decoder call, since creating the decoder can already fail. A later
  // failure returns here with a nonzero value, and this branch does the cleanup for all of them.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    error = std::string("cannot decode the image (") + errors.message + ")";
    return false;
  }
  jpeg_create_decompress(&info);
  info.progress = &progress;
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Checked between reading the header and starting the decoder, before the memory for the pixels
  // is taken.
  if (!ValidSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height))) {
    // The message array serves as scratch space, so no string has to exist while the decoder is
    // still live.
    std::snprintf(errors.message, sizeof errors.message, "%u x %u", info.image_width, info.image_height);
    jpeg_destroy_decompress(&info);
    error = std::string("the image size ") + errors.message + " is outside 1.." + std::to_string(Texture::kMaxSize);
    return false;
  }
  // Takes effect only between jpeg_read_header, which sets a default, and jpeg_start_decompress.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  // The buffer size and the row addresses below assume 3 bytes per pixel; any other count would
  // write rows of the wrong length.
  if (info.output_components != 3) {
    jpeg_destroy_decompress(&info);
    error = "cannot decode the image (unexpected colour layout)";
    return false;
  }
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  // The vector belongs to the caller, so a jump out of the scanline loop does not skip its
  // destructor.
  out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 3);
  while (info.output_scanline < info.output_height) {
    // Each read advances output_scanline, which also picks the next row's address: in an image 4
    // wide, scanline 2 starts at byte 2 * 4 * 3 = 24.
    JSAMPROW row = out.pixels.data() + static_cast<size_t>(info.output_scanline) * static_cast<size_t>(out.width) * 3;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

const AssetType& Texture2D::StaticAssetType() {
  static const AssetType type{"Texture2D", {".png", ".jpg", ".jpeg"},
                              [](const ResourceFile& file, std::string& error) -> std::shared_ptr<Asset> {
                                // The 1 x 1 size is a placeholder that LoadImage replaces.
                                // LoadImage logs the exact cause of a failure; the error text here
                                // is the general one.
                                auto texture = std::make_shared<Texture2D>(1, 1);
                                if (!texture->LoadImage(std::string_view(file.bytes))) {
                                  error = "not a readable PNG or JPEG image";
                                  return nullptr;
                                }
                                return texture;
                              }};
  return type;
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool /*mipChain*/, bool linear) : linear_(linear) {
  // After a refused size the second call makes a 0 x 0 texture with empty buffers, which the pixel
  // methods check for or handle as zero pixels.
  if (!Allocate(width, height, format, "Texture2D")) Allocate(0, 0, format, nullptr);
}

// A null `what` skips the size check, for callers that have checked already or want the empty
// texture. A refused size returns before any field changes, so Reinitialize leaves the old pixels
// in place.
bool Texture2D::Allocate(int width, int height, TextureFormat format, const char* what) {
  if (what && !ValidSize(width, height)) {
    Log::Error(std::string(what) + ": the size " + SizeText(width, height) + " is outside 1.." +
               std::to_string(kMaxSize));
    return false;
  }
  // Set first, because Bpp() reads it for the layout and the byte count. A 4 x 2 RGB24 texture
  // gets 24 bytes on each side.
  format_ = format;
  SetSizeFields(width, height);
  SetGpuLayout(Bpp());
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(Bpp());
  cpu_.assign(bytes, 0);
  MutableGpu().assign(bytes, 0);
  MarkGpuWritten();
  return true;
}

// Does no range check; callers wrap the coordinates or check the block first. In an RGB24 texture
// 4 wide, pixel (1, 2) is at (2 * 4 + 1) * 3 = 27.
size_t Texture2D::Offset(int x, int y) const {
  return (static_cast<size_t>(y) * static_cast<size_t>(Width()) + static_cast<size_t>(x)) * static_cast<size_t>(Bpp());
}

Color32 Texture2D::Read(size_t offset) const {
  // RGB24 stores no alpha, so it reads as opaque. Write drops alpha for the same format.
  if (format_ == TextureFormat::RGB24) return {cpu_[offset], cpu_[offset + 1], cpu_[offset + 2], 255};
  return {cpu_[offset], cpu_[offset + 1], cpu_[offset + 2], cpu_[offset + 3]};
}

void Texture2D::Write(size_t offset, Color32 color) {
  cpu_[offset] = color.r;
  cpu_[offset + 1] = color.g;
  cpu_[offset + 2] = color.b;
  if (format_ == TextureFormat::RGBA32) cpu_[offset + 3] = color.a;
}

// Gives an index in 0..size - 1 and needs a size of at least 1, since it divides by it.
int Texture2D::WrapCoordinate(int value, int size) const {
  switch (GetWrapMode()) {
    case TextureWrapMode::Clamp:
      return value < 0 ? 0 : (value >= size ? size - 1 : value);
    case TextureWrapMode::Mirror: {
      // One period is the image followed by its mirror image. With size 4 the period is 8: 5 gives
      // 8 - 1 - 5 = 2, and -1 becomes 7 and gives 0.
      const int period = 2 * size;
      int m = value % period;
      if (m < 0) m += period;
      return m < size ? m : period - 1 - m;
    }
    case TextureWrapMode::MirrorOnce: {
      // Reflects once about the edge at 0, then clamps. With size 4, -1 gives 0, -3 gives 2 and -6
      // gives 3.
      const int mirrored = value < 0 ? -value - 1 : value;
      return mirrored >= size ? size - 1 : mirrored;
    }
    case TextureWrapMode::Repeat:
    default: {
      // The remainder of a negative value is negative in C++, so it is moved up by one size: with
      // size 4, -1 gives 3.
      int m = value % size;
      return m < 0 ? m + size : m;
    }
  }
}

bool Texture2D::CheckBlock(int x, int y, int blockWidth, int blockHeight, const char* what) const {
  if (x >= 0 && y >= 0 && blockWidth >= 0 && blockHeight >= 0 && x <= Width() - blockWidth &&
      y <= Height() - blockHeight) {
    return true;
  }
  Log::Error(std::string("Texture2D.") + what + ": the block at (" + std::to_string(x) + ", " + std::to_string(y) +
             ") of " + SizeText(blockWidth, blockHeight) + " leaves the " + SizeText(Width(), Height()) +
             " texture '" + Name() + "'");
  return false;
}

Color Texture2D::GetPixel(int x, int y) const {
  // Besides having nothing to read, an empty texture has size 0, which would make the wrapping
  // divide by zero.
  if (cpu_.empty()) return Color::Clear();
  return Read(Offset(WrapCoordinate(x, Width()), WrapCoordinate(y, Height())));
}

void Texture2D::SetPixel(int x, int y, Color color) {
  if (cpu_.empty()) return;
  Write(Offset(WrapCoordinate(x, Width()), WrapCoordinate(y, Height())), Color32(color));
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, Width(), Height()); }

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
  std::vector<Color> colors;
  if (!CheckBlock(x, y, blockWidth, blockHeight, "GetPixels")) return colors;
  colors.reserve(static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight));
  for (int row = 0; row < blockHeight; ++row) {
    for (int column = 0; column < blockWidth; ++column) colors.push_back(Read(Offset(x + column, y + row)));
  }
  return colors;
}

std::vector<Color32> Texture2D::GetPixels32() const {
  std::vector<Color32> colors;
  colors.reserve(static_cast<size_t>(Width()) * static_cast<size_t>(Height()));
  // Walks the buffer in storage order, which is rows bottom up, so no offsets need computing. An
  // empty texture gives an empty list.
  for (size_t offset = 0; offset < cpu_.size(); offset += static_cast<size_t>(Bpp())) colors.push_back(Read(offset));
  return colors;
}

bool Texture2D::SetPixels(std::span<const Color> colors) { return SetPixels(0, 0, Width(), Height(), colors); }

bool Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors) {
  if (!CheckBlock(x, y, blockWidth, blockHeight, "SetPixels")) return false;
  const size_t count = static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight);
  // The count must match exactly; extra colours are refused as well as missing ones, before the
  // first pixel is written.
  if (colors.size() != count) {
    Log::Error("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours given for a block of " +
               std::to_string(count) + " pixels");
    return false;
  }
  size_t i = 0;
  for (int row = 0; row < blockHeight; ++row) {
    for (int column = 0; column < blockWidth; ++column) Write(Offset(x + column, y + row), Color32(colors[i++]));
  }
  return true;
}

bool Texture2D::SetPixels32(std::span<const Color32> colors) { return SetPixels32(0, 0, Width(), Height(), colors); }

bool Texture2D::SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors) {
  if (!CheckBlock(x, y, blockWidth, blockHeight, "SetPixels32")) return false;
  const size_t count = static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight);
  if (colors.size() != count) {
    Log::Error("Texture2D.SetPixels32: " + std::to_string(colors.size()) + " colours given for a block of " +
               std::to_string(count) + " pixels");
    return false;
  }
  size_t i = 0;
  for (int row = 0; row < blockHeight; ++row) {
    for (int column = 0; column < blockWidth; ++column) Write(Offset(x + column, y + row), colors[i++]);
  }
  return true;
}

void Texture2D::Apply(bool /*updateMipmaps*/) {
  // Replaces the whole GPU side, including anything WriteGpuRect put there since the last upload.
  // Both sides keep the same size because Allocate sizes them together.
  MutableGpu() = cpu_;
  MarkGpuWritten();
}

bool Texture2D::Reinitialize(int width, int height) { return Reinitialize(width, height, format_); }

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool /*hasMipMap*/) {
  return Allocate(width, height, format, "Texture2D.Reinitialize");
}

bool Texture2D::LoadRawTextureData(std::span<const uint8_t> bytes) {
  // The buffer's size must not change here, since Offset trusts it to fit the width, height and
  // format.
  if (bytes.size() != cpu_.size()) {
    Log::Error("Texture2D.LoadRawTextureData: " + std::to_string(bytes.size()) + " bytes given, the texture holds " +
               std::to_string(cpu_.size()));
    return false;
  }
  cpu_.assign(bytes.begin(), bytes.end());
  return true;
}

bool Texture2D::LoadImage(std::string_view bytes) {
  return LoadImage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes) {
  const ImageKind kind = KindOf(bytes);
  if (kind == ImageKind::Unknown) {
    Log::Error("Texture2D.LoadImage: the data is not a PNG or JPEG image");
    return false;
  }
  // Decoded aside first, so a bad file leaves the texture as it was.
  Decoded decoded;
  std::string error;
  if (!(kind == ImageKind::Png ? DecodePng(bytes, decoded, error) : DecodeJpeg(bytes, decoded, error))) {
    Log::Error("Texture2D.LoadImage: " + error);
    return false;
  }
  const TextureFormat format = kind == ImageKind::Png ? TextureFormat::RGBA32 : TextureFormat::RGB24;
  // The decoder has already checked the size, so no label is passed and the call cannot fail. It
  // must precede the copy, as it sizes the CPU buffer and sets the Bpp() that matches the decoded
  // bytes.
  Allocate(decoded.width, decoded.height, format, nullptr);
  CopyFlipped(decoded.pixels.data(), cpu_.data(), decoded.width, decoded.height, Bpp());
  Apply();
  return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  std::vector<uint8_t> png;
  if (cpu_.empty()) return png;
  std::vector<uint8_t> topFirst(cpu_.size());
  CopyFlipped(cpu_.data(), topFirst.data(), Width(), Height(), Bpp());
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(Width());
  image.height = static_cast<png_uint_32>(Height());
  image.format = format_ == TextureFormat::RGB24 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  // Holds the needed size after the first call, then serves as the capacity for the second, which
  // sets it to the bytes written.
  png_alloc_size_t size = 0;
  // The first call measures, the second writes.
  bool ok = png_image_write_to_memory(&image, nullptr, &size, 0, topFirst.data(), 0, nullptr) != 0;
  if (ok) {
    png.resize(size);
    ok = png_image_write_to_memory(&image, png.data(), &size, 0, topFirst.data(), 0, nullptr) != 0;
  }
  if (!ok) {
    Log::Error(std::string("Texture2D.EncodeToPNG: encoding failed (") + image.message + ")");
    png.clear();
    return png;
  }
  png.resize(size);
  return png;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool /*recalculateMipMaps*/) {
  const auto active = RenderTexture::Active();
  const int surfaceWidth = active ? active->Width() : Screen::Width();
  const int surfaceHeight = active ? active->Height() : Screen::Height();
  // Fractions are cut off toward zero, so a source x of 10.9 reads from column 10.
  const int sx = static_cast<int>(source.x);
  const int sy = static_cast<int>(source.y);
  const int sw = static_cast<int>(source.width);
  const int sh = static_cast<int>(source.height);
  // The part that lies inside both the surface and this texture.
  const int x0 = std::max({sx, 0, sx - destX});
  const int y0 = std::max({sy, 0, sy - destY});
  const int x1 = std::min({sx + sw, surfaceWidth, sx + Width() - destX});
  const int y1 = std::min({sy + sh, surfaceHeight, sy + Height() - destY});
  // An edge that moved means something was cut off. That is logged, but the remaining part is
  // still copied; with no overlap the loops do not run.
  if (x0 != sx || y0 != sy || x1 != sx + sw || y1 != sy + sh) {
    Log::Error("Texture2D.ReadPixels: the rectangle (" + std::to_string(sx) + ", " + std::to_string(sy) + ", " +
               SizeText(sw, sh) + ") to (" + std::to_string(destX) + ", " + std::to_string(destY) +
               ") is partly outside the " + (active ? "render texture" : "screen") + " or the texture");
  }
  const Color32 screen(ScreenCapture::ClearColor());
  // With no active render texture this is bound to cpu_ merely to have a target; the loop does not
  // read it then, and each pixel gets the clear colour.
  const std::vector<uint8_t>& pixels = active ? active->GpuBytes() : cpu_;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      Color32 color = screen;
      if (active) {
        // Render texture pixels are read as 4 bytes each, whatever this texture's own format is.
        const size_t offset = (static_cast<size_t>(y) * static_cast<size_t>(surfaceWidth) + static_cast<size_t>(x)) * 4;
        color = {pixels[offset], pixels[offset + 1], pixels[offset + 2], pixels[offset + 3]};
      }
      Write(Offset(destX + x - sx, destY + y - sy), color);
    }
  }
}

}  // namespace engine
