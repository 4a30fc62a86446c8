/*
 * Checks reading pixels from the screen or the active render texture, the frame in which a
 * requested capture arrives, and the limits on render texture settings. The fixture uses a 16 x 9
 * screen cleared to black, so expected sizes and colours are small and known. ReadPixels follows
 * the active render texture, while screen captures take the screen whatever is active. A request
 * is served after the cameras render, so the phase in which it is made decides the frame that
 * delivers it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class ScreenCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(16, 9);
    ScreenCapture::SetClearColor(Color::Black());  // sets up the capture hook before any frame
  }
  HeadlessHost host;
  // Bound to the host's world, so it has to be declared after host.
  World& world = host.GetWorld();
};

TEST_F(ScreenCaptureTest, ReadPixelsCopiesTheClearedScreenIntoTheTexture) {
  ScreenCapture::SetClearColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
  Texture2D texture(Screen::Width(), Screen::Height(), TextureFormat::RGB24);
  texture.ReadPixels(Rect(0, 0, 16, 9), 0, 0);
  const Color32 expected(Color(0.2f, 0.4f, 0.6f, 1.0f));
  for (const Color32& pixel : texture.GetPixels32()) EXPECT_EQ(pixel, expected);
  // Only the CPU pixels change; the 16 * 9 * 3 GPU bytes are still zero.
  EXPECT_EQ(texture.GpuBytes(), std::vector<uint8_t>(16 * 9 * 3, 0)) << "ReadPixels does not upload";
}

TEST_F(ScreenCaptureTest, ReadPixelsReadsTheActiveRenderTextureAtAnOffset) {
  auto target = std::make_shared<RenderTexture>(4, 4, 24);
  target->Clear({1, 2, 3, 4});
  RenderTexture::SetActive(target);
  Texture2D texture(5, 5);
  // Takes 2 x 3 pixels starting at (1, 1) in the source and puts them at (2, 1), filling columns 2
  // to 3 and rows 1 to 3.
  texture.ReadPixels(Rect(1, 1, 2, 3), 2, 1);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) {
      const bool inside = x >= 2 && x < 4 && y >= 1 && y < 4;
      EXPECT_EQ(Color32(texture.GetPixel(x, y)), inside ? Color32(1, 2, 3, 4) : Color32(0, 0, 0, 0)) << x << "," << y;
    }
  }
  // The active target is shared state, so it is put back to the screen.
  RenderTexture::SetActive(nullptr);
  EXPECT_EQ(RenderTexture::Active(), nullptr);
}

TEST_F(ScreenCaptureTest, ReadingOutsideTheSurfaceCopiesTheInsidePartWithAnError) {
  ScreenCapture::SetClearColor(Color::White());
  Texture2D texture(4, 4);
  test::LogCapture log;
  // From (14, 7) only 16 - 14 = 2 columns and 9 - 7 = 2 rows are on the screen. The rest of the
  // texture stays clear, and one error covers the whole call.
  texture.ReadPixels(Rect(14, 7, 4, 4), 0, 0);  // the screen is 16 x 9
  EXPECT_EQ(log.Count(LogType::Error), 1);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const bool inside = x < 2 && y < 2;
      EXPECT_EQ(texture.GetPixel(x, y), inside ? Color::White() : Color::Clear()) << x << "," << y;
    }
  }
}

TEST_F(ScreenCaptureTest, ACaptureAskedForBeforeTheCamerasRenderArrivesInThatFrame) {
  std::vector<std::string> order;
  std::shared_ptr<Texture2D> captured;
  int64_t capturedFrame = -1;
  // Stands in for the cameras: it runs in the render phase and, in frame 2, asks for a capture
  // from inside that phase. The capture therefore follows the second "cameras" entry and comes
  // before the third.
  world.AddFrameHook(FramePhase::Render, 0, [&] {
    order.push_back("cameras");
    if (world.GetClock().frameCount == 2) {
      ScreenCapture::RequestCapture([&](std::shared_ptr<Texture2D> texture) {
        order.push_back("capture");
        captured = std::move(texture);
        capturedFrame = world.GetClock().frameCount;
      });
    }
  });
  host.StepFrames(3);
  EXPECT_EQ(order, (std::vector<std::string>{"cameras", "cameras", "capture", "cameras"}));
  ASSERT_TRUE(captured);
  EXPECT_EQ(capturedFrame, 2);
  EXPECT_EQ(captured->Width(), 16);
  EXPECT_EQ(captured->Height(), 9);
  EXPECT_EQ(captured->GetPixel(15, 8), Color::Black());
  // The delivered texture is already uploaded, with four bytes a pixel by default.
  EXPECT_EQ(captured->GpuBytes().size(), 16u * 9u * 4u);
}

TEST_F(ScreenCaptureTest, ACaptureAskedForAfterRenderingArrivesInTheNextFrame) {
  int64_t capturedFrame = -1;
  // Frame 1 passes before the hook exists, so the two frames stepped below are 2 and 3.
  host.StepFrames(1);
  world.AddFrameHook(FramePhase::PostFrame, 0, [&] {
    if (world.GetClock().frameCount != 2) return;
    // By this phase frame 2 has already rendered, so the request waits for frame 3.
    ScreenCapture::RequestCapture([&](std::shared_ptr<Texture2D>) { capturedFrame = world.GetClock().frameCount; },
                                  TextureFormat::RGB24);
  });
  host.StepFrames(2);
  EXPECT_EQ(capturedFrame, 3);
}

TEST_F(ScreenCaptureTest, CaptureIgnoresTheActiveRenderTexture) {
  auto target = std::make_shared<RenderTexture>(2, 2, 0);
  target->Clear({9, 9, 9, 9});
  RenderTexture::SetActive(target);
  auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  EXPECT_EQ(shot->Width(), 16);
  // Opaque black is the screen's clear colour; reading the active target would have given 9 in
  // each channel.
  EXPECT_EQ(Color32(shot->GetPixel(0, 0)), Color32(0, 0, 0, 255));
  EXPECT_EQ(RenderTexture::Active(), target);
}

TEST_F(ScreenCaptureTest, RenderTextureSettingsAreChecked) {
  test::LogCapture log;
  RenderTexture texture(Screen::Width(), Screen::Height(), 24);
  EXPECT_EQ(texture.Depth(), 24);
  // A refused value returns false, logs an error and leaves the old setting in place.
  EXPECT_FALSE(texture.SetDepth(8));
  EXPECT_EQ(texture.Depth(), 24);
  EXPECT_TRUE(texture.SetAntiAliasing(2));
  EXPECT_FALSE(texture.SetAntiAliasing(3));
  EXPECT_EQ(texture.AntiAliasing(), 2);
  ASSERT_TRUE(texture.Create());
  EXPECT_EQ(texture.GpuBytes().size(), 16u * 9u * 4u);
  EXPECT_FALSE(texture.SetAntiAliasing(4)) << "fixed once created";
  // Release frees the pixel bytes along with the created state.
  texture.Release();
  EXPECT_FALSE(texture.IsCreated());
  EXPECT_TRUE(texture.GpuBytes().empty());
  // One error for each refused call: depth 8, anti-aliasing 3, and anti-aliasing 4 after creation.
  EXPECT_EQ(log.Count(LogType::Error), 3);
}

}  // namespace
