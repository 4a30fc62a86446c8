/*
 * Paints small generated textures with a TextureDrawer and compares the result with values worked
 * out by hand. A test builds a drawer on a quad in a headless world, hands it a painting and a
 * brush through Initialize, and stamps it by texel point or by finger. Stamps change the CPU bytes
 * at once, while uploads and the removal of destroyed objects need host.StepFrames. The first
 * frame runs the set-up again from the source texture, so tests that need both frames and paint
 * step one frame before painting. The last tests cover the camera, quality and preloaded textures
 * that drawers share through static state.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/PaintingPlugin.h"
#include "engine/testing/HeadlessHost.h"
#include "tests/toolkit/painting/PaintingScene.h"
#include "toolkit/painting/PaintingRaycaster.h"
#include "toolkit/painting/TextureDrawer.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace QZCommon;
using namespace painting_test;

namespace {

// Painted() tells a painted pixel by its alpha, so paintings whose coverage is checked start from
// this colour.
constexpr Color32 kClear(0, 0, 0, 0);

class TextureDrawerTest : public ::testing::Test {
 protected:
  // Derived fixtures pass their own config or frame rate here because the host is built from both
  // in this initializer; a later change to the config would not reach it.
  explicit TextureDrawerTest(WorldConfig config = {}, double fps = 60.0) : host(std::move(config), fps) {}

  // The object is active, so the drawer wakes inside AddComponent, before the caller gets the
  // pointer. Initialize is left to the test.
  TextureDrawer* MakeDrawer(const std::string& name = "Canvas") {
    return MakePaintable(name, {0, 0, 0}, 1)->AddComponent<TextureDrawer>();
  }

  // Every painted pixel of a painting that started transparent.
  static std::set<std::pair<int, int>> Painted(const TextureDrawer& drawer) {
    std::set<std::pair<int, int>> painted;
    // The width is also the row stride PixelAt needs, so it has to come from the same drawer as
    // the bytes.
    const int width = static_cast<int>(drawer.TextureDimensions().x);
    const int height = static_cast<int>(drawer.TextureDimensions().y);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Testing alpha and not colour matters for dark brush pixels: the coordinate brush's pixel
        // (0, 0) is (0, 0, 1, 255), nearly black yet painted.
        if (PixelAt(drawer.TexturePixels(), width, x, y).a != 0) painted.insert({x, y});
      }
    }
    return painted;
  }

  HeadlessHost host;
};

// A brush that names its own pixels: red is the brush x, green the brush y.
std::shared_ptr<Texture2D> CoordinateBrush(int size) {
  // A byte holds a coordinate up to 255, so sizes above 256 would repeat values. Alpha 255 makes
  // each brush pixel leave a visible mark.
  return MakeTexture(size, size,
                     [](int x, int y) { return Color32(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 1, 255); });
}

// The stamp's low corner is the truncated point minus half the brush, and what falls outside the
// painting is cut off. A cut on the low side must also skip the same number of brush pixels, or
// the brush would shift instead of being clipped.
TEST_F(TextureDrawerTest, AStampCoversItsRectangleWithTheMatchingPartOfTheBrush) {
  struct Case {
    const char* name;
    Vector2 point;
    // The rectangle is what is left after clipping; brushX and brushY name the brush pixel that
    // lands on its corner (x0, y0).
    int x0, y0, w, h, brushX, brushY;
  };
  // Worked through for (3.9, 2.2) with a brush of 10: the point truncates to (3, 2), the corner is
  // (-2, -3), so 8 columns and 7 rows remain and the brush starts at (2, 3). For x = 99.5 the
  // corner is 94 and 6 columns fit before 100.
  const std::vector<Case> cases = {
      {"at the corner", {0, 0}, 0, 0, 5, 5, 5, 5},
      {"fractions truncate", {3.9f, 2.2f}, 0, 0, 8, 7, 2, 3},
      {"near the far corner", {99.5f, 99.5f}, 94, 94, 6, 6, 0, 0},
      {"inside", {50, 40}, 45, 35, 10, 10, 0, 0},
      {"just left of the painting", {-3, 50}, 0, 45, 2, 10, 8, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own drawer, since pixels and the dirty rectangle add up over stamps
    // until a frame uploads them.
    TextureDrawer* drawer = MakeDrawer();
    drawer->Initialize(Filled(100, 100, kClear), CoordinateBrush(10), DrawingType::DrawOver);
    drawer->DrawOnTexelPoint(c.point);

    std::set<std::pair<int, int>> expected;
    for (int y = c.y0; y < c.y0 + c.h; ++y) {
      for (int x = c.x0; x < c.x0 + c.w; ++x) expected.insert({x, y});
    }
    // Comparing whole sets catches stray pixels outside the rectangle as well as gaps inside it.
    EXPECT_EQ(Painted(*drawer), expected);
    for (const auto& [x, y] : expected) {
      const Color32 pixel = PixelAt(drawer->TexturePixels(), 100, x, y);
      // Red and green hold the brush coordinates, so one step right in the painting must be one
      // step right in the brush. ASSERT ends the test at the first wrong pixel instead of
      // reporting up to a hundred.
      ASSERT_EQ(pixel.r, c.brushX + (x - c.x0)) << x << "," << y;
      ASSERT_EQ(pixel.g, c.brushY + (y - c.y0)) << x << "," << y;
    }
    // The dirty corner is the clipped one: a point at x = -3 gives 0 here, not -8.
    EXPECT_EQ(drawer->Dirty().smallX, c.x0);
    EXPECT_EQ(drawer->Dirty().smallY, c.y0);
    EXPECT_EQ(drawer->Dirty().drawChanges, 1);
  }
}

// The end of a stamp is exclusive. At x = -5 a brush of 10 spans -10 up to but not including 0,
// and at 105 it starts at 100, one past the last column, so neither touches a pixel. The value
// -1e12 does not fit an int, where a plain cast from float is undefined in C++, so it probes the
// conversion as well as the clipping.
TEST_F(TextureDrawerTest, PointsWhoseStampMissesThePaintingPaintAndDirtyNothing) {
  // Texture coordinates outside 0..1 come from meshes whose uv run past the edge.
  const std::vector<Vector2> points = {{-5, 50}, {-20, 50}, {50, -5}, {100 + 5, 50}, {150, 150}, {-1e12f, 3}};
  for (Vector2 point : points) {
    SCOPED_TRACE(std::to_string(point.x) + "," + std::to_string(point.y));
    TextureDrawer* drawer = MakeDrawer();
    drawer->Initialize(Filled(100, 100, kClear), CoordinateBrush(10), DrawingType::DrawOver);
    drawer->DrawOnTexelPoint(point);
    EXPECT_TRUE(Painted(*drawer).empty());
    EXPECT_EQ(drawer->Dirty().drawChanges, 0);
    // kClean is the value smallX holds while no stamp is waiting. A missed stamp has to leave it,
    // or the next frame would see something to upload.
    EXPECT_EQ(drawer->Dirty().smallX, TextureDrawer::DirtyRectangle::kClean);
  }
}

// One brush pixel S over one painting pixel D, with O the source texture's pixel.
struct RuleCase {
  const char* name;
  DrawingType mode;
  // emptyTexture matters to the Restore rows: with it the pixel fades towards nothing, without it
  // towards the source pixel O.
  bool alphaBlend, drawOnEmpty, emptyTexture;
  // Left empty, the brush's own colour is used.
  std::optional<Color> custom;
  Color32 s, d, o, expected;
};

// Blending weighs by brush alpha. For red128 over d, 128/255 is about 0.502, so red becomes 128,
// blue 127, and alpha 200 + 128 is clamped to 255. Restore with alpha 51 weighs the source by 0.2:
// red is 100 * 0.8 + 200 * 0.2 = 120 and blended alpha 50 * 0.8 + 255 * 0.2 = 91.
TEST_F(TextureDrawerTest, EveryModeFollowsItsPixelRule) {
  // Alpha 200 separates the outcomes: summed with 128 it clamps to 255, and kept it stays 200.
  const Color32 d(0, 0, 255, 200);
  const Color32 red128(255, 0, 0, 128);
  // clang-format off
  const std::vector<RuleCase> cases = {
      {"DrawOver blend: colour mixed by the brush alpha, alpha summed and clamped", DrawingType::DrawOver, true, true,
       false, {}, red128, d, d, {128, 0, 127, 255}},
      {"DrawOver blend without drawOnEmpty keeps the alpha", DrawingType::DrawOver, true, false, false, {}, red128, d,
       d, {128, 0, 127, 200}},
      {"DrawOver: a transparent brush pixel changes nothing", DrawingType::DrawOver, true, true, false, {},
       {255, 0, 0, 0}, d, d, d},
      {"DrawOver replaces with full alpha", DrawingType::DrawOver, false, true, false, {}, red128, d, d,
       {255, 0, 0, 255}},
      {"DrawOver without drawOnEmpty skips empty pixels", DrawingType::DrawOver, false, false, false, {}, red128,
       {9, 9, 9, 0}, {9, 9, 9, 0}, {9, 9, 9, 0}},
      {"DrawOver without drawOnEmpty paints pixels that have alpha", DrawingType::DrawOver, false, false, false, {},
       red128, {9, 9, 9, 1}, {9, 9, 9, 1}, {255, 0, 0, 255}},
      {"the custom colour replaces the brush's", DrawingType::DrawOver, false, true, false, Color(0.5f, 1.0f, 0, 1),
       red128, d, d, {128, 255, 0, 255}},
      {"Stamp shares DrawOver's blend", DrawingType::Stamp, true, true, false, {}, red128, d, d, {128, 0, 127, 255}},
      {"Stamp shares DrawOver's replace", DrawingType::Stamp, false, false, false, {}, red128, {9, 9, 9, 0},
       {9, 9, 9, 0}, {9, 9, 9, 0}},
      {"CutOut blend subtracts the brush alpha, clamped", DrawingType::CutOut, true, true, false, {},
       {0, 0, 0, 100}, {10, 20, 30, 60}, {10, 20, 30, 60}, {10, 20, 30, 0}},
      {"CutOut blend, partly", DrawingType::CutOut, true, true, false, {}, {0, 0, 0, 20}, {10, 20, 30, 60},
       {10, 20, 30, 60}, {10, 20, 30, 40}},
      {"CutOut without blend clears the alpha", DrawingType::CutOut, false, true, false, {}, {0, 0, 0, 20},
       {10, 20, 30, 60}, {10, 20, 30, 60}, {10, 20, 30, 0}},
      {"CutOut: a transparent brush pixel changes nothing", DrawingType::CutOut, false, true, false, {},
       {0, 0, 0, 0}, {10, 20, 30, 60}, {10, 20, 30, 60}, {10, 20, 30, 60}},
      {"Restore to empty fades every channel by 1 - a", DrawingType::Restore, false, true, true, {}, {0, 0, 0, 51},
       {100, 200, 50, 250}, {1, 2, 3, 4}, {80, 160, 40, 200}},
      {"Restore to empty with a = 0 leaves the pixel", DrawingType::Restore, false, true, true, {}, {0, 0, 0, 0},
       {100, 200, 50, 250}, {1, 2, 3, 4}, {100, 200, 50, 250}},
      {"Restore mixes towards the source, alpha too with blend", DrawingType::Restore, true, true, false, {},
       {0, 0, 0, 51}, {100, 200, 50, 50}, {200, 0, 100, 255}, {120, 160, 60, 91}},
      {"Restore without blend takes the source alpha", DrawingType::Restore, false, true, false, {},
       {0, 0, 0, 51}, {100, 200, 50, 50}, {200, 0, 100, 255}, {120, 160, 60, 255}},
      {"Restore with a full brush gives the source back", DrawingType::Restore, true, true, false, {},
       {0, 0, 0, 255}, {100, 200, 50, 50}, {200, 0, 100, 77}, {200, 0, 100, 77}},
      {"Restore: a transparent brush pixel changes nothing", DrawingType::Restore, true, true, false, {},
       {0, 0, 0, 0}, {100, 200, 50, 50}, {200, 0, 100, 255}, {100, 200, 50, 50}},
      // Before any frame the frame time is 0: the rainbow is at hue 0, red.
      {"Rainbow replaces with its colour", DrawingType::Rainbow, false, true, false, {}, {0, 0, 0, 1}, d, d,
       {255, 0, 0, 255}},
      {"Rainbow skips a transparent brush pixel", DrawingType::Rainbow, false, true, false, {}, {0, 0, 0, 0}, d, d,
       d},
      {"Rainbow without drawOnEmpty skips empty pixels", DrawingType::Rainbow, false, false, false, {},
       {0, 0, 0, 9}, {1, 1, 1, 0}, {1, 1, 1, 0}, {1, 1, 1, 0}},
      {"Rainbow blend", DrawingType::Rainbow, true, true, false, {}, {0, 0, 0, 128}, d, d, {128, 0, 127, 255}},
  };
  // clang-format on
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The preloaded painting holds D while the source texture holds O.
    const NativeTextureHandle painting = TextureDrawer::PreloadTexture(Filled(1, 1, c.d));
    TextureDrawer* drawer = MakeDrawer();
    // With one-pixel textures a stamp at (0, 0) covers the whole painting. No frame is stepped
    // before the check, because the first one would set up again from O and D would be lost.
    drawer->Initialize(Filled(1, 1, c.o), Filled(1, 1, c.s), painting, c.mode, c.custom, c.drawOnEmpty, c.alphaBlend,
                       c.emptyTexture);
    // Confirms that the painting starts from the preloaded D and not from O; otherwise the
    // expected values below would mean nothing.
    ASSERT_EQ(PixelAt(drawer->TexturePixels(), 1, 0, 0), c.d);
    drawer->OnTouch(0, {0, 0});
    EXPECT_EQ(PixelAt(drawer->TexturePixels(), 1, 0, 0), c.expected);
  }
}

// The factor is 256 with a clamp at 255: 0.5 gives 128, 0.25 gives 64 and 1.0 gives 256, held to
// 255. A factor of 255 with truncation would give 127 and 63.
TEST_F(TextureDrawerTest, CustomColourBytesRoundFromTimes256) {
  TextureDrawer* drawer = MakeDrawer();
  drawer->Initialize(Filled(1, 1, kClear), Filled(1, 1, {9, 9, 9, 255}), DrawingType::DrawOver,
                     Color(0.5f, 1.0f, 0.25f, 1.0f), true, false);
  drawer->OnTouch(0, {0, 0});
  EXPECT_EQ(PixelAt(drawer->TexturePixels(), 1, 0, 0), Color32(128, 255, 64, 255));
  // Switching the custom colour off brings the brush's own pixels back without another Initialize.
  drawer->UseCustomColor(false);
  drawer->OnTouch(0, {0, 0});
  EXPECT_EQ(PixelAt(drawer->TexturePixels(), 1, 0, 0), Color32(9, 9, 9, 255));
}

// A quarter is exact in binary floating point, so four additions give exactly 1 and the wrap test
// does not hang on rounding.
class RainbowTest : public TextureDrawerTest {
 protected:
  RainbowTest() : TextureDrawerTest({}, 4.0) {}  // frames of 0.25 s
};

// Four stamps bring the counter to 1.0, which is kept and shows as hue 360. The fifth goes past
// one and leaves 0.25, hue 90, halfway between yellow and green, so red is 127 with green full.
TEST_F(RainbowTest, TheHueCounterAddsTheFrameTimePerStampAndWrapsOnlyPastOne) {
  TextureDrawer* drawer = MakeDrawer();
  drawer->Initialize(Filled(1, 1, kClear), Filled(1, 1, {0, 0, 0, 255}), DrawingType::Rainbow);
  // The frame time is 0 until a frame has run, and the hue would stay at 0. The five touches below
  // all fall in this one frame, so each adds the same 0.25.
  host.StepFrames(1);
  ASSERT_FLOAT_EQ(Time::deltaTime(), 0.25f);
  for (int i = 0; i < 4; ++i) drawer->OnTouch(0, {0, 0});
  EXPECT_FLOAT_EQ(drawer->RainbowPercentage(), 1.0f);
  EXPECT_EQ(PixelAt(drawer->TexturePixels(), 1, 0, 0), Color32(255, 0, 0, 255)) << "hue 360 is red";
  drawer->OnTouch(0, {0, 0});
  EXPECT_FLOAT_EQ(drawer->RainbowPercentage(), 0.25f);
  EXPECT_EQ(PixelAt(drawer->TexturePixels(), 1, 0, 0), Color32(127, 255, 0, 255)) << "hue 90";
}

// From (0, 0) to (10, 0) ten steps are one pixel apart, so with the first touch they fill x = 0 to
// 10 without a gap and count 11 stamps.
TEST_F(TextureDrawerTest, AMovingFingerDrawsTenStepsFromItsLastPoint) {
  struct Case {
    const char* name;
    DrawingType mode;
    bool drawLine;
    // The touch gives the finger a last point; without it a move has nothing to start a line from.
    bool touchFirst;
    std::vector<int> painted;  // x of the painted pixels on row 0
    int stamps;
  };
  std::vector<int> line;
  for (int x = 0; x <= 10; ++x) line.push_back(x);
  const std::vector<Case> cases = {
      {"a line of ten stamps after the touch", DrawingType::DrawOver, true, true, line, 11},
      {"without drawLine only the new point", DrawingType::DrawOver, false, true, {0, 10}, 2},
      {"Stamp mode paints nothing on move", DrawingType::Stamp, true, true, {0}, 1},
      {"a finger without a last point stamps once", DrawingType::DrawOver, true, false, {10}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextureDrawer* drawer = MakeDrawer();
    // A one-pixel brush makes each stamp a single pixel, so the painted set shows exactly where
    // the steps landed.
    drawer->Initialize(Filled(20, 3, kClear), Filled(1, 1, {255, 255, 255, 255}), c.mode);
    drawer->drawLine = c.drawLine;
    if (c.touchFirst) drawer->OnTouch(3, {0, 0});
    drawer->OnTouching(3, {10, 0});
    std::set<std::pair<int, int>> expected;
    for (int x : c.painted) expected.insert({x, 0});
    EXPECT_EQ(Painted(*drawer), expected);
    EXPECT_EQ(drawer->Dirty().drawChanges, c.stamps);
    // The last point is checked just for the case modes that draw on a move.
    if (c.mode != DrawingType::Stamp) {
      EXPECT_EQ(drawer->LastTexelPoint(3), std::optional<Vector2>(Vector2{10, 0}));
    }
    drawer->OnRelease(3);
    // Releasing forgets the point. If it stayed, the next move of a finger with the same id would
    // draw a line from the old place.
    EXPECT_FALSE(drawer->LastTexelPoint(3));
  }
}

// Stamps made in a frame reach the GPU side once, after all updates, as one rectangle.
class DrawerUpload : public TextureDrawerTest {
 protected:
  explicit DrawerUpload(WorldConfig config = {}) : TextureDrawerTest(std::move(config)) {}

  // The extra frame comes first because the set-up it repeats can replace the working texture; a
  // reference or version number taken earlier would belong to the old one.
  TextureDrawer* StartedDrawer() {
    TextureDrawer* drawer = MakeDrawer();
    drawer->Initialize(Filled(100, 100, {0, 0, 0, 255}), Filled(10, 10, {255, 255, 255, 255}));
    host.StepFrames(1);  // the before-first-frame set-up
    return drawer;
  }
  // Reads the uploaded bytes, not the CPU copy in TexturePixels. The row width is fixed at 100 to
  // match StartedDrawer's painting.
  static Color32 Gpu(const TextureDrawer& drawer, int x, int y) {
    return PixelAt(drawer.WorkingTexture()->GpuBytes(), 100, x, y);
  }
};

// A brush of 10 at (10, 10) covers 5 to 14 both ways, and at (50, 20) it covers x 45 to 54 and y
// 15 to 24. The union runs from 5 to 54 and from 5 to 24, which is 50 by 20.
TEST_F(DrawerUpload, TwoStampsInAFrameMakeOneUploadOfTheirUnion) {
  TextureDrawer* drawer = StartedDrawer();
  const Texture& gpu = *drawer->WorkingTexture();
  const uint64_t version = gpu.GpuVersion();
  host.StepFrames(1);
  EXPECT_EQ(gpu.GpuVersion(), version) << "a frame without stamps makes no call";

  drawer->OnTouch(0, {10, 10});
  drawer->OnTouch(1, {50, 20});
  EXPECT_EQ(Gpu(*drawer, 10, 10), Color32(0, 0, 0, 255)) << "nothing uploads before the frame ends";
  host.StepFrames(1);
  EXPECT_EQ(gpu.GpuVersion(), version + 1);
  EXPECT_EQ(drawer->Dirty().totalWidth, 50);
  EXPECT_EQ(drawer->Dirty().totalHeight, 20);
  // The upload resets the stamp count and the corner but keeps totalWidth and totalHeight, so the
  // size of the last upload can still be read after the frame.
  EXPECT_EQ(drawer->Dirty().drawChanges, 0);
  EXPECT_EQ(drawer->Dirty().smallX, TextureDrawer::DirtyRectangle::kClean);
  EXPECT_EQ(gpu.GpuBytes(), drawer->TexturePixels());
  EXPECT_EQ(Gpu(*drawer, 50, 20), Color32(255, 255, 255, 255));

  drawer->OnTouch(0, {99.5f, 99.5f});
  host.StepFrames(1);
  // Six, and not a union with the earlier 50, shows that the rectangle starts afresh after a
  // successful upload.
  EXPECT_EQ(drawer->Dirty().totalWidth, 6) << "clamped at the edge";
  EXPECT_EQ(drawer->Dirty().totalHeight, 6);
  EXPECT_EQ(Gpu(*drawer, 99, 99), Color32(255, 255, 255, 255));
}

class DrawerWithoutPlugIn : public DrawerUpload {
 protected:
  // Static because it is called to build the base class argument, before this object's base
  // exists.
  static WorldConfig Missing() {
    WorldConfig config;
    config.settings["paintingPlugin"] = "missing";
    return config;
  }
  DrawerWithoutPlugIn() : DrawerUpload(Missing()) {}
};

// A failed upload keeps both the rectangle and the stamp count, so the next frame tries again with
// a larger area and nothing painted is lost.
TEST_F(DrawerWithoutPlugIn, EachUploadFailsAsNotSupportedAndTheRectangleGrowsUntilItWorks) {
  TextureDrawer* drawer = StartedDrawer();
  const Texture& gpu = *drawer->WorkingTexture();
  const uint64_t version = gpu.GpuVersion();
  test::LogCapture log;
  drawer->OnTouch(0, {10, 10});
  host.StepFrames(1);
  drawer->OnTouch(0, {50, 20});
  host.StepFrames(1);
  EXPECT_EQ(log.CountContaining("not supported"), 2);
  EXPECT_EQ(gpu.GpuVersion(), version);
  EXPECT_EQ(drawer->Dirty().drawChanges, 2);

  PaintingPlugin::SetPresent(true);
  // No stamp is made in this frame; the rectangle still waiting is enough to trigger the upload of
  // both earlier stamps.
  host.StepFrames(1);
  EXPECT_EQ(gpu.GpuVersion(), version + 1);
  EXPECT_EQ(drawer->Dirty().totalWidth, 50);
  EXPECT_EQ(drawer->Dirty().totalHeight, 20);
  EXPECT_EQ(gpu.GpuBytes(), drawer->TexturePixels());
  EXPECT_EQ(log.CountContaining("not supported"), 2);
}

// Painting goes to a separate texture bound to the named material property, so the asset passed in
// keeps its pixels.
TEST_F(TextureDrawerTest, SetUpShowsTheWorkingCopyAndLeavesTheSourceAlone) {
  const auto source = Filled(4, 4, {1, 2, 3, 255});
  TextureDrawer* drawer = MakeDrawer();
  drawer->Initialize(source, Filled(1, 1, {255, 0, 0, 255}), DrawingType::DrawOver, std::nullopt, true, false, false,
                     "_PaintingTex");
  auto* renderer = drawer->GetComponent<Renderer>();
  EXPECT_EQ(renderer->GetMaterial()->GetTexture("_PaintingTex"), drawer->WorkingTexture());
  EXPECT_NE(drawer->WorkingTexture(), source);
  EXPECT_TRUE(drawer->WorkingTexture()->IsLinear());
  EXPECT_EQ(drawer->TextureDimensions(), Vector2(4, 4));
  EXPECT_EQ(drawer->StampDimensions(), Vector2(1, 1));

  drawer->OnTouch(0, {2, 1});
  EXPECT_EQ(Color32(source->GetPixel(2, 1)), Color32(1, 2, 3, 255));
  // No frame has run, so nothing was uploaded by the frame loop; the returned texture must already
  // carry the painted bytes on its GPU side.
  const auto copy = drawer->GetCurrentTexture();
  EXPECT_EQ(Color32(copy->GetPixel(2, 1)), Color32(255, 0, 0, 255));
  EXPECT_EQ(Color32(copy->GetPixel(0, 0)), Color32(1, 2, 3, 255));
  EXPECT_EQ(copy->GpuBytes(), drawer->TexturePixels());
}

TEST_F(TextureDrawerTest, TheFirstFrameSetsUpAgainFromInitTextureReplacingAPreloadedCopy) {
  const auto source = Filled(2, 2, {5, 5, 5, 255});
  const NativeTextureHandle preloaded = TextureDrawer::PreloadTexture(source);
  TextureDrawer* drawer = MakeDrawer();
  drawer->Initialize(source, Filled(1, 1, {255, 0, 0, 255}), preloaded);
  EXPECT_EQ(drawer->WorkingTexture()->GetNativeTexturePtr(), preloaded);
  host.StepFrames(1);
  // The pixel values are equal before and after, so the native handle is what shows that the
  // texture was replaced.
  EXPECT_NE(drawer->WorkingTexture()->GetNativeTexturePtr(), preloaded);
  EXPECT_EQ(PixelAt(drawer->TexturePixels(), 2, 1, 1), Color32(5, 5, 5, 255));
}

// No Initialize call here. The collider is added while the component wakes, inside AddComponent,
// whereas the texture is looked up in the first frame; the log capture therefore has to exist
// before both.
TEST_F(TextureDrawerTest, SceneSetUpTakesTheMaterialTextureAndAddsAMissingCollider) {
  test::LogCapture log;
  SceneObject* object = MakePaintable("Canvas", {0, 0, 0}, 1, false);
  auto painting = Filled(3, 3, {7, 7, 7, 255});
  object->GetComponent<Renderer>()->GetMaterial()->SetTexture("_MainTex", painting);
  TextureDrawer* drawer = object->AddComponent<TextureDrawer>();
  EXPECT_TRUE(log.Contains("You forgot about Mesh Collider :(, adding one..."));
  EXPECT_NE(object->GetComponent<MeshCollider>(), nullptr);
  host.StepFrames(1);
  EXPECT_TRUE(log.Contains("No initTexture specified, using _MainTex from current Material."));
  EXPECT_TRUE(log.Contains("No stamp specified :("));
  EXPECT_EQ(drawer->initTexture, painting);
  EXPECT_EQ(drawer->TextureDimensions(), Vector2(3, 3));
  // The material ends up showing the working copy, while initTexture keeps the original.
  EXPECT_EQ(object->GetComponent<Renderer>()->GetMaterial()->GetTexture("_MainTex"), drawer->WorkingTexture());
}

TEST_F(TextureDrawerTest, TheSharedCameraAndPreloadedTexturesGoOnlyWithTheLastDrawer) {
  SceneObject* cameraObject = SceneObject::Create("Camera");
  cameraObject->SetTag(Camera::kMainCameraTag);
  Camera* camera = cameraObject->AddComponent<Camera>();
  // The returned handle is not needed; the call just puts an entry in the shared list.
  TextureDrawer::PreloadTexture(Filled(2, 2, kClear));
  TextureDrawer* first = MakeDrawer("First");
  TextureDrawer* second = MakeDrawer("Second");
  EXPECT_EQ(TextureDrawer::CameraToUse(), camera);
  EXPECT_EQ(PaintingRaycaster::ActiveDrawers(), (std::vector<TextureDrawer*>{first, second}));

  Object::Destroy(first->GetSceneObject());
  // Destroy takes effect in the frame, not in the call, so the shared state is read after
  // stepping.
  host.StepFrames(1);
  EXPECT_EQ(TextureDrawer::CameraToUse(), camera);
  EXPECT_EQ(TextureDrawer::PreloadedTextures().size(), 1u);
  EXPECT_EQ(PaintingRaycaster::ActiveDrawers(), (std::vector<TextureDrawer*>{second}));

  Object::Destroy(second->GetSceneObject());
  host.StepFrames(1);
  EXPECT_EQ(TextureDrawer::CameraToUse(), nullptr);
  EXPECT_TRUE(TextureDrawer::PreloadedTextures().empty());
}

TEST_F(TextureDrawerTest, TheLastCreatedDrawerSetsTheSharedQualityAndCamera) {
  SceneObject* cameraObject = SceneObject::Create("Main");
  cameraObject->SetTag(Camera::kMainCameraTag);
  Camera* mainCamera = cameraObject->AddComponent<Camera>();
  // It has no main camera tag, so a drawer can reach it just through its _cameraToUse field.
  Camera* other = SceneObject::Create("Other")->AddComponent<Camera>();
  // Scene data sets the fields before the object wakes.
  SceneObject* object = MakePaintable("Canvas", {0, 0, 0}, 1);
  // Adding a component to an inactive object holds back its waking, which leaves time to set the
  // fields it reads then.
  object->SetActive(false);
  auto* drawer = object->AddComponent<TextureDrawer>();
  drawer->_multiTextureQuality = MultiTextureQuality::High;
  drawer->_cameraToUse = other;
  object->SetActive(true);
  EXPECT_EQ(TextureDrawer::MultiTextureQuality(), MultiTextureQuality::High);
  EXPECT_EQ(TextureDrawer::CameraToUse(), other);
  // A drawer with default fields overwrites the shared values too: quality goes back to Off and
  // the camera to the one with the main tag.
  MakeDrawer("Later");
  EXPECT_EQ(TextureDrawer::MultiTextureQuality(), MultiTextureQuality::Off);
  EXPECT_EQ(TextureDrawer::CameraToUse(), mainCamera);
}

}  // namespace
