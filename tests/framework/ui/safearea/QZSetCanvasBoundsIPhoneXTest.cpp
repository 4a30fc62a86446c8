/*
 * Checks how two fitters treat a full-screen panel under a root canvas when the screen has a
 * notch. Build sets the screen size, makes canvas, panel and fitter, and returns once the first
 * fit has happened, so a test can read the anchors at once. The older fitter shifts its panels on
 * screens with a short edge of 1125 and skips the work while the area is unchanged. The scaler
 * leaves the panels alone. Later size changes reach a fitter through the canvas, which takes a
 * stepped frame.
 */
#include "framework/ui/safearea/QZSetCanvasBoundsIPhoneX.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/ui/safearea/QZSafeAreaScaler.h"
#include "support/LogCapture.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using QZ::Base::UI::QZSafeAreaScaler;
using QZ::Base::UI::QZSetCanvasBoundsIPhoneX;

namespace {

// A root canvas at one pixel per unit with a full-screen panel that the fitter drives.
class SafeAreaTest : public ::testing::Test {
 protected:
  engine::HeadlessHost host;
  test::LogCapture log;
  engine::Canvas* canvas = nullptr;
  RectTransform* panel = nullptr;

  template <class Fitter>
  Fitter* Build(int width, int height) {
    // The size is set before anything is built, so the first fit already sees it.
    engine::Screen::SetSize(width, height);
    // Built the way a scene is, so the canvas fits itself once everything is in place.
    engine::BuildBracket build;
    engine::SceneObject* root = engine::SceneObject::Create("Canvas");
    canvas = root->AddComponent<engine::Canvas>();
    panel = engine::SceneObject::Create("Panel", root->GetTransform())->UseTransform<RectTransform>();
    // Anchors from 0 to 1 with no size delta make the panel exactly as large as the canvas, so any
    // later shift comes from the fitter.
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetSizeDelta({0, 0});
    auto* fitter = root->AddComponent<Fitter>();
    // The null entry stands for an empty slot in the list; a fitter must pass over it.
    fitter->panelList = {panel, nullptr};
    // Ended by hand, before the return, so that callers find the canvas and fitter already run.
    build.End();
    return fitter;
  }
};

struct ScreenCase {
  int width, height;
  Vector2 anchorMin, anchorMax;
  Rect panelOnScreen;
};

TEST_F(SafeAreaTest, PanelsMoveOffTheNotchOnlyOnScreensWithAShortEdgeOf1125) {
  const ScreenCase cases[] = {
      // Portrait: down by 88 pixels, same size.
      {1125, 2436, {0, -88.0f / 2436}, {1, 2348.0f / 2436}, {0, -88, 1125, 2436}},
      // Landscape: right by 88 pixels.
      {2436, 1125, {88.0f / 2436, 0}, {2524.0f / 2436, 1}, {88, 0, 2436, 1125}},
      {1080, 1920, {0, 0}, {1, 1}, {0, 0, 1080, 1920}},
  };
  // Both anchors move by the same share, so the size is kept. In portrait 88 / 2436 is about
  // 0.0361: the minimum goes from 0 to -0.0361 and the maximum from 1 to 0.9639, still 1 apart,
  // which leaves the height at 2436.
  for (const ScreenCase& c : cases) {
    auto* fitter = Build<QZSetCanvasBoundsIPhoneX>(c.width, c.height);
    const std::string screen = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_NEAR(panel->AnchorMin().x, c.anchorMin.x, 1e-6) << screen;
    EXPECT_NEAR(panel->AnchorMin().y, c.anchorMin.y, 1e-6) << screen;
    EXPECT_NEAR(panel->AnchorMax().x, c.anchorMax.x, 1e-6) << screen;
    EXPECT_NEAR(panel->AnchorMax().y, c.anchorMax.y, 1e-6) << screen;
    // The pixel checks are looser than the anchor checks because an anchor error of 1e-6 grows to
    // about 0.0024 pixels over 2436.
    const Rect onScreen = engine::RectTransformUtility::ScreenRect(*panel);
    EXPECT_NEAR(onScreen.x, c.panelOnScreen.x, 1e-2) << screen;
    EXPECT_NEAR(onScreen.y, c.panelOnScreen.y, 1e-2) << screen;
    EXPECT_NEAR(onScreen.width, c.panelOnScreen.width, 1e-2) << screen;
    EXPECT_NEAR(onScreen.height, c.panelOnScreen.height, 1e-2) << screen;
    EXPECT_EQ(fitter->lastSafeArea, fitter->currentsafeArea) << screen;
    // Removes the canvas with its panel and fitter, so that the next size change meets just the
    // newly built ones.
    engine::Object::Destroy(canvas->GetSceneObject());
    host.StepFrames(1);
  }
}

TEST_F(SafeAreaTest, AnUnchangedAreaWritesNothingAndANewScreenRefits) {
  auto* fitter = Build<QZSetCanvasBoundsIPhoneX>(1125, 2436);
  // Anchors set by hand survive a notification that finds the same area.
  panel->SetAnchorMin({0.1f, 0.1f});
  fitter->OnRectTransformDimensionsChange();
  // A refit would have put back 0 and about -0.0361, so the kept 0.1 shows that the fitter stopped
  // early.
  EXPECT_EQ(panel->AnchorMin(), Vector2(0.1f, 0.1f));

  // A new screen size reaches the fitter through the canvas and fits the panels again.
  engine::Screen::SetSize(1080, 1920);
  host.StepFrames(1);
  EXPECT_EQ(panel->AnchorMin(), Vector2(0, 0));
  EXPECT_EQ(panel->AnchorMax(), Vector2(1, 1));
}

TEST_F(SafeAreaTest, TheOldFitterSaysItIsObsolete) {
  Build<QZSetCanvasBoundsIPhoneX>(1080, 1920);
  // The notice is matched as text, letter for letter, so its wording here and in the fitter must
  // change together.
  EXPECT_EQ(log.CountContaining("This class is obsolote. Please, use QZSafeAreaScaler instead."), 1);
}

TEST_F(SafeAreaTest, TheScalerLeavesEveryPanelAsItWas) {
  // Uses the screen size at which the older fitter does move its panels, so unchanged anchors mean
  // something. Neither a forced update nor turning the screen may write them.
  auto* scaler = Build<QZSafeAreaScaler>(1125, 2436);
  panel->SetAnchorMin({0.2f, 0.3f});
  scaler->ForceUpdate();
  engine::Screen::SetSize(2436, 1125);
  host.StepFrames(1);
  EXPECT_EQ(panel->AnchorMin(), Vector2(0.2f, 0.3f));
  EXPECT_EQ(panel->AnchorMax(), Vector2(1, 1));
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
