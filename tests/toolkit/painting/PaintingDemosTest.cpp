/*
 * Presses the buttons of the two painting demos by calling their methods, and checks that each
 * press reaches the drawers as well as the label that reports it. BasicDemo steers a drawer it is
 * given, while PaintingDemo preloads textures in its first frame and builds its own drawers from
 * them on Activate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/toolkit/painting/PaintingScene.h"
#include "toolkit/painting/PaintingDemos.h"
#include "toolkit/painting/TextureDrawer.h"

using namespace engine;
using namespace QZCommon;
using namespace painting_test;

namespace {

class PaintingDemos : public ::testing::Test {
 protected:
  Text* MakeLabel(const std::string& name) { return SceneObject::Create(name)->AddComponent<Text>(); }
  HeadlessHost host;
};

TEST_F(PaintingDemos, BasicDemoButtonsStepTheDrawerAndLabelTheNewValue) {
  // The drawer is never initialised with textures: these buttons change settings only, and they
  // act at once without a frame.
  TextureDrawer* drawer = MakePaintable("Canvas", {0, 0, 0}, 1)->AddComponent<TextureDrawer>();
  auto* demo = SceneObject::Create("Demo")->AddComponent<BasicDemo>();
  demo->drawer = drawer;
  Text* mode = MakeLabel("Mode");
  demo->modeLabel = mode;
  Text* color = MakeLabel("Color");
  demo->colorLabel = color;
  Text* empty = MakeLabel("Empty");
  demo->drawOnEmptyLabel = empty;
  Text* blend = MakeLabel("Blend");
  demo->alphaBlendLabel = blend;

  const std::vector<std::string> names = {"CutOut", "Restore", "Stamp", "Rainbow", "DrawOver"};
  for (const std::string& name : names) {
    demo->NextMode();
    EXPECT_EQ(mode->GetText(), name);
    // Label and drawer are checked against the same name, so a label that runs a step ahead of its
    // drawer fails.
    EXPECT_STREQ(DrawingTypeName(drawer->DrawingType()), name.c_str());
  }
  demo->ToggleCustomColor();
  EXPECT_EQ(color->GetText(), "CustomColor True");
  EXPECT_TRUE(drawer->useCustomColor);
  EXPECT_EQ(drawer->customColor.a, 1.0f);
  demo->ToggleCustomColor();
  EXPECT_EQ(color->GetText(), "CustomColor False");
  // Drawing on empty and alpha blending are on to begin with, so the first press turns each of
  // them off.
  demo->ToggleDrawOnEmpty();
  EXPECT_EQ(empty->GetText(), "DrawOnEmpty False");
  EXPECT_FALSE(drawer->DrawOnEmpty());
  demo->ToggleAlphaBlend();
  EXPECT_EQ(blend->GetText(), "AlphaBlend False");
  EXPECT_FALSE(drawer->AlphaBlend());
}

TEST_F(PaintingDemos, PaintingDemoPreloadsPerObjectAndMakesDrawersOnActivate) {
  auto* demo = SceneObject::Create("Demo")->AddComponent<PaintingDemo>();
  std::vector<SceneObject*> objects = {MakePaintable("One", {-1, 0, 0}, 1, false),
                                       MakePaintable("Two", {1, 0, 0}, 1, false)};
  for (SceneObject* object : objects) demo->objects.emplace_back(object);
  demo->brush = Filled(4, 4, {255, 255, 255, 255});
  demo->emptyTexture = Filled(16, 16, {0, 0, 0, 0});
  Button* activate = SceneObject::Create("Activate")->AddComponent<Button>();
  demo->activateButton = activate;
  Text* quality = MakeLabel("Quality");
  demo->qualityLabel = quality;
  // Everything the demo needs is assigned before this frame, because the preloading happens in it,
  // with one texture for each object.
  host.StepFrames(1);
  EXPECT_EQ(Application::targetFrameRate(), 60);
  ASSERT_EQ(TextureDrawer::PreloadedTextures().size(), 2u);

  demo->Activate();
  // Activate switches its own button off, so it cannot be pressed again to make a second set of
  // drawers.
  EXPECT_FALSE(activate->Enabled());
  ASSERT_EQ(demo->Drawers().size(), 2u);
  for (size_t i = 0; i < objects.size(); ++i) {
    SCOPED_TRACE(objects[i]->Name());
    TextureDrawer* drawer = demo->Drawers()[i].Get();
    ASSERT_NE(drawer, nullptr);
    EXPECT_NE(objects[i]->GetComponent<MeshCollider>(), nullptr);
    // Objects, drawers and preloaded textures share one order: drawer i paints on texture i.
    // Reordering one of the lists would put a painting on the wrong object.
    EXPECT_EQ(drawer->WorkingTexture(), TextureDrawer::PreloadedTextures()[i]);
    EXPECT_TRUE(drawer->emptyTexture);
    // These drawers are set up without blending, unlike the one in BasicDemo, which starts with it
    // on.
    EXPECT_FALSE(drawer->AlphaBlend());
    EXPECT_EQ(objects[i]->GetComponent<Renderer>()->GetMaterial()->GetTexture("_PaintingTex"),
              drawer->WorkingTexture());
  }

  demo->NextMode();
  // One press must reach every drawer and not just the first, so all of them are checked.
  for (const auto& drawer : demo->Drawers()) EXPECT_EQ(drawer->DrawingType(), DrawingType::CutOut);
  demo->ToggleCustomColor();
  for (const auto& drawer : demo->Drawers()) EXPECT_TRUE(drawer->useCustomColor);
  const std::vector<std::string> qualities = {"Low", "High", "Off"};
  for (const std::string& name : qualities) {
    demo->NextQuality();
    EXPECT_EQ(quality->GetText(), "MultiTextureQuality : " + name);
  }
}

}  // namespace
