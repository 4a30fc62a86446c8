/*
 * Builds small PNG and JPEG files in memory with libpng and libjpeg, decodes them through
 * Texture2D, and compares the pixels with the ones that went in. Two row orders meet here: the
 * encoders take the top row first, while a texture's row 0 is the bottom one. The other tests
 * cover the split between CPU pixels and their GPU copy, block and size checks, wrap modes, native
 * handles, and loading by resource path. The fixture's host is made before each test body and
 * outlives the textures created in it.
 */
#include <gtest/gtest.h>

#include <jpeglib.h>
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Image files list the top row first. `format` is the file's layout.
std::vector<uint8_t> PngOf(int width, int height, png_uint_32 format, const std::vector<uint8_t>& topFirst) {
  // libpng's simplified writer runs twice: with a null buffer it only reports the size, then it
  // fills a buffer of that size. The row stride of 0 means tightly packed rows, so topFirst must
  // hold exactly width * height pixels of the given layout.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format;
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, topFirst.data(), 0, nullptr);
  std::vector<uint8_t> out(size);
  EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, topFirst.data(), 0, nullptr));
  // The second call sets size to the bytes really written, so any spare tail is dropped before the
  // PNG is handed on.
  out.resize(size);
  return out;
}

std::vector<uint8_t> Png(int width, int height, int channels, const std::vector<uint8_t>& topFirst) {
  return PngOf(width, height, channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB, topFirst);
}

// Expects three bytes per pixel, tightly packed. The error manager has to be in place before
// jpeg_create_compress, which may already report through it.
std::vector<uint8_t> Jpeg(int width, int height, const std::vector<uint8_t>& rgbTopFirst) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer libjpeg allocates the output itself and may move it as it grows, so buffer
  // and size are final only after jpeg_finish_compress.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so this must follow the input fields and come before
  // the quality setting.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // libjpeg's row type is not const, although the compressor only reads it. next_scanline moves
    // on inside jpeg_write_scanlines, which is what ends the loop.
    JSAMPROW row = const_cast<uint8_t*>(rgbTopFirst.data()) + static_cast<size_t>(info.next_scanline) * width * 3;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<uint8_t> out(buffer, buffer + size);
  // jpeg_destroy_compress does not release the memory destination's buffer. It came from malloc,
  // so free is the matching call, made once the bytes are copied.
  std::free(buffer);
  return out;
}

// Top row: red, green. Bottom row: blue, half-transparent white.
std::vector<uint8_t> TwoByTwoPng() {
  return Png(2, 2, 4, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128});
}

// One flat colour survives JPEG's lossy coding almost unchanged, so a test can check a pixel with
// a small tolerance.
std::vector<uint8_t> SolidJpeg(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> pixels;
  for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {r, g, b});
  return Jpeg(width, height, pixels);
}

class TextureTest : public ::testing::Test {
 protected:
  HeadlessHost host;
};

TEST_F(TextureTest, DecodesPngAsRgba32WithTheBottomRowFirstAndUploadsIt) {
  // Starts with another size and format, so the checks below pass only if LoadImage replaces both.
  Texture2D texture(4, 4, TextureFormat::RGB24);
  ASSERT_TRUE(texture.LoadImage(TwoByTwoPng()));
  EXPECT_EQ(texture.Width(), 2);
  EXPECT_EQ(texture.Height(), 2);
  EXPECT_EQ(texture.Format(), TextureFormat::RGBA32);
  // Row 0 is the file's last row: blue stands at (0, 0), and red, the first pixel in the file, at
  // (0, 1).
  EXPECT_EQ(Color32(texture.GetPixel(0, 0)), Color32(0, 0, 255, 255));
  EXPECT_EQ(Color32(texture.GetPixel(1, 0)), Color32(255, 255, 255, 128));
  EXPECT_EQ(Color32(texture.GetPixel(0, 1)), Color32(255, 0, 0, 255));
  EXPECT_EQ(Color32(texture.GetPixel(1, 1)), Color32(0, 255, 0, 255));
  const auto raw = texture.GetRawTextureData();
  // There is no Apply call here, so LoadImage has to upload the pixels by itself.
  EXPECT_EQ(texture.GpuBytes(), std::vector<uint8_t>(raw.begin(), raw.end()));
}

TEST_F(TextureTest, PngsOfEveryLayoutComeOutAsRgba32) {
  struct Case {
    const char* name;
    png_uint_32 format;
    std::vector<uint8_t> topFirst;
  };
  // One row: black then white, the white one half transparent where the file has alpha.
  const Case cases[] = {
      {"grey", PNG_FORMAT_GRAY, {0, 255}},
      {"grey with alpha", PNG_FORMAT_GA, {0, 255, 255, 128}},
      {"RGB", PNG_FORMAT_RGB, {0, 0, 0, 255, 255, 255}},
      {"BGRA", PNG_FORMAT_BGRA, {0, 0, 0, 255, 255, 255, 255, 128}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Texture2D texture(1, 1, TextureFormat::RGB24);
    ASSERT_TRUE(texture.LoadImage(PngOf(2, 1, c.format, c.topFirst)));
    EXPECT_EQ(texture.Format(), TextureFormat::RGBA32);
    // Only the grey with alpha and BGRA layouts carry this flag. The others must come out opaque,
    // with alpha 255.
    const bool alpha = (c.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    EXPECT_EQ(Color32(texture.GetPixel(0, 0)), Color32(0, 0, 0, 255));
    EXPECT_EQ(Color32(texture.GetPixel(1, 0)), Color32(255, 255, 255, alpha ? 128 : 255));
  }
}

TEST_F(TextureTest, DecodesJpegAsRgb24) {
  Texture2D texture(1, 1);
  ASSERT_TRUE(texture.LoadImage(SolidJpeg(16, 8, 200, 100, 50)));
  EXPECT_EQ(texture.Width(), 16);
  EXPECT_EQ(texture.Height(), 8);
  EXPECT_EQ(texture.Format(), TextureFormat::RGB24);
  // 16 * 8 * 3 = 384 bytes, so rows follow one another without padding.
  EXPECT_EQ(texture.GetRawTextureData().size(), 16u * 8u * 3u);
  const Color32 pixel = texture.GetPixel(5, 3);
  // JPEG is lossy, so the channels may drift a little. Alpha is exact because RGB24 stores none
  // and reads back as 255.
  EXPECT_NEAR(pixel.r, 200, 4);
  EXPECT_NEAR(pixel.g, 100, 4);
  EXPECT_NEAR(pixel.b, 50, 4);
  EXPECT_EQ(pixel.a, 255);
}

TEST_F(TextureTest, BadImagesReturnFalseAndLeaveTheTextureAsItWas) {
  const std::vector<uint8_t> png = TwoByTwoPng();
  const std::vector<uint8_t> jpeg = SolidJpeg(16, 16, 10, 20, 30);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // The cases cover input that is no known image, files cut at different depths, images one pixel
  // over the size limit, and JPEGs with damaged contents.
  const std::vector<Case> cases = {
      {"empty", {}},
      {"not an image", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
      {"PNG cut in its data", std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2))},
      {"PNG signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8)},
      {"JPEG cut in its header", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 40)},
      {"JPEG cut in its data", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() * 3 / 4))},
      {"GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}},
      {"PNG wider than the largest texture",
       Png(Texture::kMaxSize + 1, 1, 4, std::vector<uint8_t>((Texture::kMaxSize + 1) * 4, 7))},
      {"PNG taller than the largest texture",
       Png(1, Texture::kMaxSize + 1, 3, std::vector<uint8_t>((Texture::kMaxSize + 1) * 3, 7))},
      {"JPEG wider than the largest texture",
       Jpeg(Texture::kMaxSize + 1, 1, std::vector<uint8_t>((Texture::kMaxSize + 1) * 3, 7))},
      // A Huffman table whose counts overrun it: the decoder once wrote kilobytes past its array.
      {"JPEG with a broken Huffman table", {0xff, 0xd8, 0xff, 0xc4, 0x00, 0x1d, 0x00, 0xff, 0xd9}},
      {"JPEG with a bad byte in its data", [&] {
         // The marker goes into a copy, close to the end, so the decoder has already accepted the
         // header and most of the data when it meets the fault. A decoder that wrote straight into
         // the texture would have changed it by then.
         std::vector<uint8_t> bytes = jpeg;
         bytes[bytes.size() - 20] = 0xFF;
         bytes[bytes.size() - 19] = 0xD3;  // a restart marker where none belongs
         return bytes;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Texture2D texture(3, 2, TextureFormat::RGBA32);
    // The red pixel, the odd 3 by 2 size and the GPU version are the state that a failed load must
    // not touch.
    texture.SetPixel(1, 1, Color::Red());
    texture.Apply();
    // Read after Apply, so a later difference could only come from LoadImage.
    const uint64_t version = texture.GpuVersion();
    test::LogCapture log;
    EXPECT_FALSE(texture.LoadImage(c.bytes));
    // Exactly one error per bad image: a failure must be neither silent nor reported twice.
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(texture.Width(), 3);
    EXPECT_EQ(texture.Height(), 2);
    EXPECT_EQ(texture.Format(), TextureFormat::RGBA32);
    EXPECT_EQ(texture.GetPixel(1, 1), Color::Red());
    EXPECT_EQ(texture.GpuVersion(), version);
  }
}

TEST_F(TextureTest, PngEncodingRoundTripsBothFormats) {
  for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
    Texture2D texture(3, 2, format);
    std::vector<Color32> pixels;
    // Red and green differ for each i (pixel 2 is 80, 253), so a flipped row or swapped pixel
    // would show.
    for (uint8_t i = 0; i < 6; ++i) pixels.push_back({static_cast<uint8_t>(i * 40), static_cast<uint8_t>(255 - i), 7, 255});
    // Index 4 is (1, 1) in a texture 3 wide. With RGBA32 its colour must come back exactly despite
    // alpha 9, so colours are not scaled by alpha. RGB24 cannot keep an alpha, so 255 is expected
    // there.
    pixels[4].a = format == TextureFormat::RGBA32 ? 9 : 255;
    ASSERT_TRUE(texture.SetPixels32(pixels));
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(texture.EncodeToPNG()));
    EXPECT_EQ(decoded.Width(), 3);
    EXPECT_EQ(decoded.Height(), 2);
    // The bottom-first order must survive both ways: EncodeToPNG has to turn the rows over just as
    // LoadImage turns them back.
    EXPECT_EQ(decoded.GetPixels32(), pixels);
  }
}

TEST_F(TextureTest, PixelWritesStayOnTheCpuSideUntilApply) {
  Texture2D texture(4, 3);
  const std::vector<Color> block(4, Color(0, 1, 0, 1));
  // The arguments are x, y, width and height, so the block covers columns 1 to 2 and rows 1 to 2.
  ASSERT_TRUE(texture.SetPixels(1, 1, 2, 2, block));
  EXPECT_EQ(texture.GpuBytes(), std::vector<uint8_t>(4 * 3 * 4, 0));
  texture.Apply();
  const auto& gpu = texture.GpuBytes();
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      const bool inside = x >= 1 && x <= 2 && y >= 1 && y <= 2;
      // Four bytes per pixel, bottom row first: (1, 1) starts at (1 * 4 + 1) * 4 = 20, with its
      // green at 21 and its alpha at 23.
      const size_t at = static_cast<size_t>(y * 4 + x) * 4;
      EXPECT_EQ(gpu[at + 1], inside ? 255 : 0) << x << "," << y;
      EXPECT_EQ(gpu[at + 3], inside ? 255 : 0) << x << "," << y;
    }
  }
}

TEST_F(TextureTest, BlocksOutsideTheTextureOrWithTheWrongCountAreRefused) {
  Texture2D texture(4, 4);
  test::LogCapture log;
  // Column 3 plus width 2 ends at 5, past the width of 4. The next two calls pass 3 colours for 4
  // pixels and 15 for 16.
  EXPECT_FALSE(texture.SetPixels(3, 0, 2, 1, std::vector<Color>(2, Color::White())));
  EXPECT_FALSE(texture.SetPixels(0, 0, 2, 2, std::vector<Color>(3, Color::White())));
  EXPECT_FALSE(texture.SetPixels(std::vector<Color>(15, Color::White())));
  EXPECT_TRUE(texture.GetPixels(-1, 0, 1, 1).empty());
  EXPECT_EQ(log.Count(LogType::Error), 4);
  // A refused block must write nothing at all, not even the part that would have fitted.
  for (const Color32& pixel : texture.GetPixels32()) EXPECT_EQ(pixel, Color32(0, 0, 0, 0));
}

TEST_F(TextureTest, CoordinatesOutsideWrapByTheWrapMode) {
  struct Case {
    TextureWrapMode mode;
    int x;
    int expected;
  };
  // On a row of 4, Repeat takes 5 to 5 - 4 = 1. Mirror runs 0 1 2 3 3 2 1 0, so 5 gives 2 and -1
  // gives 0. MirrorOnce reflects about the left edge, so -2 gives 1, and holds the last pixel
  // beyond the right one, so 6 gives 3.
  const std::vector<Case> cases = {
      {TextureWrapMode::Repeat, -1, 3}, {TextureWrapMode::Repeat, 5, 1},  {TextureWrapMode::Clamp, -3, 0},
      {TextureWrapMode::Clamp, 9, 3},   {TextureWrapMode::Mirror, -1, 0}, {TextureWrapMode::Mirror, 5, 2},
      {TextureWrapMode::MirrorOnce, -2, 1}, {TextureWrapMode::MirrorOnce, 6, 3},
  };
  for (const Case& c : cases) {
    Texture2D texture(4, 1);
    // Each pixel's red equals its own x once turned back into a byte, so the value read names the
    // column that was hit.
    for (int x = 0; x < 4; ++x) texture.SetPixel(x, 0, Color(x / 255.0f, 0, 0, 1));
    texture.SetWrapMode(c.mode);
    EXPECT_EQ(Color32(texture.GetPixel(c.x, 0)).r, c.expected) << static_cast<int>(c.mode) << " at " << c.x;
  }
}

TEST_F(TextureTest, RawTextureDataIsLive) {
  Texture2D texture(2, 1, TextureFormat::RGB24);
  auto raw = texture.GetRawTextureData();
  ASSERT_EQ(raw.size(), 6u);
  // Bytes 3 to 5 are the second RGB24 pixel. Writing through raw changes the texture's own pixels,
  // with no call to store them back.
  raw[3] = 10;
  raw[4] = 20;
  raw[5] = 30;
  EXPECT_EQ(Color32(texture.GetPixel(1, 0)), Color32(10, 20, 30, 255));
  test::LogCapture log;
  EXPECT_FALSE(texture.LoadRawTextureData(std::vector<uint8_t>(5, 1)));
  EXPECT_TRUE(texture.LoadRawTextureData(std::vector<uint8_t>(6, 1)));
  EXPECT_EQ(Color32(texture.GetPixel(0, 0)), Color32(1, 1, 1, 255));
}

TEST_F(TextureTest, SizesOutOfRangeGiveAnEmptyTextureWithAnError) {
  test::LogCapture log;
  Texture2D zero(0, 5);
  Texture2D huge(Texture::kMaxSize + 1, 1);
  // Counted before the calls below, which may log errors of their own.
  EXPECT_EQ(log.Count(LogType::Error), 2);
  EXPECT_EQ(zero.Width(), 0);
  // Both dimensions drop to 0, even the height of 1 that was valid by itself.
  EXPECT_EQ(huge.Height(), 0);
  EXPECT_TRUE(huge.GetPixels().empty());
  EXPECT_TRUE(huge.EncodeToPNG().empty());
  EXPECT_FALSE(zero.Reinitialize(-1, 4));
  // A texture that failed to construct can still be given a valid size later: 2 * 3 * 3 = 18
  // bytes.
  EXPECT_TRUE(zero.Reinitialize(2, 3, TextureFormat::RGB24));
  EXPECT_EQ(zero.GetRawTextureData().size(), 18u);
}

TEST_F(TextureTest, NativeHandlesAreUniqueAndFindTheirTexture) {
  auto a = std::make_unique<Texture2D>(1, 1);
  Texture2D b(1, 1);
  EXPECT_NE(a->GetNativeTexturePtr(), b.GetNativeTexturePtr());
  EXPECT_EQ(Texture::FromNativeHandle(b.GetNativeTexturePtr()), &b);
  // The handle must be taken before the reset. Looking it up afterwards yields null, not a pointer
  // to the destroyed texture.
  const NativeTextureHandle gone = a->GetNativeTexturePtr();
  a.reset();
  EXPECT_EQ(Texture::FromNativeHandle(gone), nullptr);
}

// Makes its own host instead of using the fixture, because the assets directory is part of the
// configuration and the files are written first.
TEST(TextureResources, LoadsByPath) {
  test::TempDir dir;
  const std::vector<uint8_t> png = TwoByTwoPng();
  dir.Write("resources/Art/Dot.png", std::string(png.begin(), png.end()));
  dir.Write("resources/Art/Broken.png", "not really a png");
  WorldConfig config;
  config.assetsDir = dir.Path();
  HeadlessHost own(config);
  auto texture = Resources::Get().Load<Texture2D>("Art/Dot");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Name(), "Dot");
  EXPECT_EQ(texture->Width(), 2);
  // Asking by the base type returns the very same object, not a second decoded copy.
  EXPECT_EQ(Resources::Get().Load<Texture>("Art/Dot"), texture);
  test::LogCapture log;
  EXPECT_FALSE(Resources::Get().Load<Texture2D>("Art/Broken"));
  EXPECT_TRUE(log.Contains("Broken.png"));
}

}  // namespace
