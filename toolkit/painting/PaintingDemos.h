/*
 * Declares three scene components that show the painting drawers at work: one opens the examples,
 * one edits a single drawer, and one manages a list of them. Each registers its methods, and any
 * public fields, under string names in Reflect. BasicDemo holds nothing but references, so its
 * settings live in the drawer itself. PaintingDemo keeps its own mode and flags beside the drawer
 * list, so they have values while that list is still empty.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "toolkit/painting/TextureDrawer.h"

namespace QZCommon {

const char* MultiTextureQualityName(MultiTextureQuality quality);

// The painting examples' menu.
class ParentScene : public engine::Component {
  ENGINE_TYPE(ParentScene, engine::Component)

 public:
  // The registered name is the string, not the C++ identifier: renaming a method leaves its string
  // as it was, and anything that looks the method up by name depends on that string.
  static void Reflect(engine::Fields<ParentScene>& fields) {
    fields.Method("LoadDrawingExample", &ParentScene::LoadDrawingExample)
        .Method("LoadDrawing3DExample", &ParentScene::LoadDrawing3DExample)
        .Method("LoadOptimizeExample", &ParentScene::LoadOptimizeExample);
  }

  void LoadDrawingExample();
  void LoadDrawing3DExample();
  void LoadOptimizeExample();
};

// One drawer and a button per setting; each button's label shows the new value.
class BasicDemo : public engine::Component {
  ENGINE_TYPE(BasicDemo, engine::Component)

 public:
  engine::Ref<TextureDrawer> drawer;
  engine::Ref<engine::Text> modeLabel;
  engine::Ref<engine::Text> colorLabel;
  engine::Ref<engine::Text> drawOnEmptyLabel;
  engine::Ref<engine::Text> alphaBlendLabel;

  static void Reflect(engine::Fields<BasicDemo>& fields) {
    fields.Add("drawer", &BasicDemo::drawer)
        .Add("modeLabel", &BasicDemo::modeLabel)
        .Add("colorLabel", &BasicDemo::colorLabel)
        .Add("drawOnEmptyLabel", &BasicDemo::drawOnEmptyLabel)
        .Add("alphaBlendLabel", &BasicDemo::alphaBlendLabel)
        .Method("NextMode", &BasicDemo::NextMode)
        .Method("ToggleCustomColor", &BasicDemo::ToggleCustomColor)
        .Method("ToggleDrawOnEmpty", &BasicDemo::ToggleDrawOnEmpty)
        .Method("ToggleAlphaBlend", &BasicDemo::ToggleAlphaBlend)
        .Method("Back", &BasicDemo::Back);
  }

  void NextMode();
  void ToggleCustomColor();
  void ToggleDrawOnEmpty();
  void ToggleAlphaBlend();
  void Back();
};

// Several objects painted on preloaded copies of one empty texture, made drawers on demand.
class PaintingDemo : public engine::Component {
  ENGINE_TYPE(PaintingDemo, engine::Component)

 public:
  std::vector<engine::Ref<engine::SceneObject>> objects;
  std::shared_ptr<engine::Texture2D> brush;
  std::shared_ptr<engine::Texture2D> emptyTexture;
  engine::Ref<engine::Button> activateButton;
  engine::Ref<engine::Text> modeLabel;
  engine::Ref<engine::Text> colorLabel;
  engine::Ref<engine::Text> drawOnEmptyLabel;
  engine::Ref<engine::Text> alphaBlendLabel;
  engine::Ref<engine::Text> qualityLabel;

  static void Reflect(engine::Fields<PaintingDemo>& fields) {
    fields.Add("objects", &PaintingDemo::objects)
        .Add("brush", &PaintingDemo::brush)
        .Add("emptyTexture", &PaintingDemo::emptyTexture)
        .Add("activateButton", &PaintingDemo::activateButton)
        .Add("modeLabel", &PaintingDemo::modeLabel)
        .Add("colorLabel", &PaintingDemo::colorLabel)
        .Add("drawOnEmptyLabel", &PaintingDemo::drawOnEmptyLabel)
        .Add("alphaBlendLabel", &PaintingDemo::alphaBlendLabel)
        .Add("qualityLabel", &PaintingDemo::qualityLabel)
        .Method("Activate", &PaintingDemo::Activate)
        .Method("NextMode", &PaintingDemo::NextMode)
        .Method("ToggleCustomColor", &PaintingDemo::ToggleCustomColor)
        .Method("ToggleDrawOnEmpty", &PaintingDemo::ToggleDrawOnEmpty)
        .Method("ToggleAlphaBlend", &PaintingDemo::ToggleAlphaBlend)
        .Method("NextQuality", &PaintingDemo::NextQuality)
        .Method("Back", &PaintingDemo::Back);
  }

  void Start() override;
  void Activate();
  void NextMode();
  void ToggleCustomColor();
  void ToggleDrawOnEmpty();
  void ToggleAlphaBlend();
  // Quality has no member here, unlike the mode and the three flags: TextureDrawer holds one value
  // shared by every drawer in the world.
  void NextQuality();
  void Back();

  // Hands out the list itself, not a copy, so the reference follows later changes and is valid
  // only as long as this component. Test each entry before use.
  const std::vector<engine::Ref<TextureDrawer>>& Drawers() const { return drawers; }

 private:
  // Handles are plain values and keep no texture alive. TextureDrawer owns the preloaded textures
  // in a shared list, which it empties when its last counted drawer is destroyed.
  std::vector<engine::NativeTextureHandle> preloaded;
  std::vector<engine::Ref<TextureDrawer>> drawers;
  // Starting values: opaque brush colours, painting on transparent pixels too.
  DrawingType mode = DrawingType::DrawOver;
  bool customColor = false;
  bool drawOnEmpty = true;
  bool alphaBlend = false;
};

}  // namespace QZCommon
