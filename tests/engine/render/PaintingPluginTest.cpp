/*
 * Checks the plug-in function that writes a block of RGBA bytes straight into a texture's GPU
 * copy, found by its native handle. The tests compare the GPU bytes before and after a call and
 * confirm that the CPU pixels stay as they were. Calls with a bad handle, rectangle or byte count
 * must return false, log the reason and change nothing. The function is looked up by a call that
 * returns null while the plug-in is switched off, so callers have to test the result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/PaintingPlugin.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

std::vector<uint8_t> Rgba(int pixels, Color32 color) {
  std::vector<uint8_t> bytes;
  for (int i = 0; i < pixels; ++i) bytes.insert(bytes.end(), {color.r, color.g, color.b, color.a});
  return bytes;
}

// Reads one pixel from the GPU bytes, stored row after row. In a texture 8 wide with 4 bytes a
// pixel, (4, 3) starts at (3 * 8 + 4) * 4 = 112. Formats without alpha report 255. The coordinates
// are not checked, so they must lie inside the texture.
Color32 GpuPixel(const Texture& texture, int x, int y) {
  const size_t bpp = static_cast<size_t>(texture.BytesPerPixel());
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(texture.Width()) + static_cast<size_t>(x)) * bpp;
  const auto& gpu = texture.GpuBytes();
  return {gpu[at], gpu[at + 1], gpu[at + 2], bpp == 4 ? gpu[at + 3] : uint8_t{255}};
}

class PaintingPluginTest : public ::testing::Test {
 protected:
  HeadlessHost host;
};

TEST_F(PaintingPluginTest, SetPixelsApplyThenAddTextureChangeWriteExactlyTheRectangle) {
  Texture2D texture(8, 6);
  const Color32 base(10, 20, 30, 255);
  ASSERT_TRUE(texture.SetPixels32(std::vector<Color32>(48, base)));
  // Uploads the base colour, so that pixels outside the block have a known GPU value to compare
  // with.
  texture.Apply();
  AddTextureChangeFunction addTextureChange = PaintingPlugin::FindAddTextureChange();
  ASSERT_NE(addTextureChange, nullptr);

  // A 3 x 2 block with a different colour per pixel, rows bottom up.
  std::vector<uint8_t> block;
  for (uint8_t i = 0; i < 6; ++i) block.insert(block.end(), {static_cast<uint8_t>(100 + i), 0, 0, 200});
  const uint64_t version = texture.GpuVersion();
  ASSERT_TRUE(addTextureChange(texture.GetNativeTexturePtr(), block, 4, 3, 3, 2));
  EXPECT_EQ(texture.GpuVersion(), version + 1);

  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The upper bounds are exclusive: 4 + 3 and 3 + 2. Pixel (5, 4) is in the block's second row
      // and second column, so its red is 100 + 3 + 1 = 104.
      const bool inside = x >= 4 && x < 7 && y >= 3 && y < 5;
      const Color32 expected =
          inside ? Color32(static_cast<uint8_t>(100 + (y - 3) * 3 + (x - 4)), 0, 0, 200) : base;
      EXPECT_EQ(GpuPixel(texture, x, y), expected) << x << "," << y;
      EXPECT_EQ(Color32(texture.GetPixel(x, y)), base) << "the CPU side is the caller's";
    }
  }
}

TEST_F(PaintingPluginTest, WritesIntoRgb24AndRenderTextures) {
  Texture2D rgb(2, 2, TextureFormat::RGB24);
  RenderTexture target(4, 4, 24);
  auto add = PaintingPlugin::FindAddTextureChange();
  // The input has four bytes a pixel even for an RGB24 target, where the alpha of 4 is dropped.
  ASSERT_TRUE(add(rgb.GetNativeTexturePtr(), Rgba(1, {1, 2, 3, 4}), 1, 1, 1, 1));
  EXPECT_EQ(GpuPixel(rgb, 1, 1), Color32(1, 2, 3, 255));
  EXPECT_FALSE(target.IsCreated());
  ASSERT_TRUE(add(target.GetNativeTexturePtr(), Rgba(4, {9, 8, 7, 6}), 2, 0, 2, 2));
  EXPECT_TRUE(target.IsCreated());
  // (3, 1) is the last pixel of the 2 x 2 block placed at (2, 0); (1, 1) lies just left of it and
  // stays zero.
  EXPECT_EQ(GpuPixel(target, 3, 1), Color32(9, 8, 7, 6));
  EXPECT_EQ(GpuPixel(target, 1, 1), Color32(0, 0, 0, 0));
}

TEST_F(PaintingPluginTest, BadCallsWriteNothingAndSayWhy) {
  Texture2D texture(4, 4);
  texture.Apply();
  // This is a copy of the bytes, not a reference, so later writes would show as a difference.
  const auto before = texture.GpuBytes();
  auto add = PaintingPlugin::FindAddTextureChange();
  struct Case {
    const char* name;
    NativeTextureHandle handle;
    size_t pixels;
    int x, y, w, h;
    const char* message;
  };
  const NativeTextureHandle handle = texture.GetNativeTexturePtr();
  // Each row breaks one rule. At x = 3 a width of 2 ends at 5 in a texture 4 wide, and 3 pixels
  // supply 12 bytes where 2 x 2 needs 16.
  const std::vector<Case> cases = {
      {"unknown handle", 0, 4, 0, 0, 2, 2, "no texture has the native handle"},
      {"past the right edge", handle, 4, 3, 0, 2, 2, "outside"},
      {"below the bottom", handle, 4, 0, -1, 2, 2, "outside"},
      {"negative size", handle, 4, 0, 0, -2, 2, "outside"},
      {"too few bytes", handle, 3, 0, 0, 2, 2, "bytes given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture for each case keeps an earlier message from satisfying a later check.
    test::LogCapture log;
    EXPECT_FALSE(add(c.handle, Rgba(static_cast<int>(c.pixels), {255, 255, 255, 255}), c.x, c.y, c.w, c.h));
    EXPECT_TRUE(log.Contains(c.message));
    EXPECT_EQ(texture.GpuBytes(), before);
  }
}

TEST(PaintingPluginSwitch, TheHostSettingLeavesThePlugInOut) {
  WorldConfig config;
  config.settings["paintingPlugin"] = "missing";
  HeadlessHost host(config);
  EXPECT_FALSE(PaintingPlugin::IsPresent());
  EXPECT_EQ(PaintingPlugin::FindAddTextureChange(), nullptr);
  // Presence can change while the host runs, and the next lookup follows it.
  PaintingPlugin::SetPresent(true);
  EXPECT_NE(PaintingPlugin::FindAddTextureChange(), nullptr);
}

TEST(PaintingPluginSwitch, PresentByDefault) {
  HeadlessHost host;
  EXPECT_TRUE(PaintingPlugin::IsPresent());
  PaintingPlugin::SetPresent(false);
  EXPECT_EQ(PaintingPlugin::FindAddTextureChange(), nullptr);
}

}  // namespace
