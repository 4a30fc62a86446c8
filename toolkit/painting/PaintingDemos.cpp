/*
 * Button handlers for the painting example scenes. BasicDemo drives one TextureDrawer and reads
 * each setting back from it for the label. PaintingDemo adds its drawers at run time, keeps the
 * settings itself and pushes them to every live drawer. Scene changes go through the world's scene
 * manager.
 */
#include "toolkit/painting/PaintingDemos.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"

namespace QZCommon {
namespace {

// The examples change scenes plainly and at once, replacing what is open.
void LoadScene(const std::string& name) { engine::World::Current().Scenes().LoadScene(name); }

// A label left unassigned is skipped; the setting it would show changes all the same.
void Label(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->SetText(text);
}

std::string TrueFalse(bool value) { return value ? "True" : "False"; }

// Steps through the modes by number and wraps from Rainbow to DrawOver. A mode numbered after
// Rainbow would never be reached.
DrawingType Next(DrawingType type) {
  return type == DrawingType::Rainbow ? DrawingType::DrawOver : static_cast<DrawingType>(static_cast<int>(type) + 1);
}

engine::Color RandomOpaqueColor() {
  engine::Random& random = engine::World::Current().GetRandom();
  const float r = random.Range(0.0f, 1.0f);
  const float g = random.Range(0.0f, 1.0f);
  const float b = random.Range(0.0f, 1.0f);
  return {r, g, b, 1.0f};
}

}  // namespace

const char* MultiTextureQualityName(MultiTextureQuality quality) {
  switch (quality) {
    case MultiTextureQuality::Off:
      return "Off";
    case MultiTextureQuality::Low:
      return "Low";
    case MultiTextureQuality::High:
      return "High";
  }
  // A value outside the enumerators gives an empty name.
  return "";
}

void ParentScene::LoadDrawingExample() { LoadScene("DrawingExample"); }
void ParentScene::LoadDrawing3DExample() { LoadScene("Drawing3DExample"); }
void ParentScene::LoadOptimizeExample() { LoadScene("OptimizeExample"); }

void BasicDemo::NextMode() {
  TextureDrawer* target = drawer.Get();
  if (!target) return;
  target->SetDrawingType(Next(target->DrawingType()));
  // Read back after the change, so the label shows what the drawer holds.
  Label(modeLabel, DrawingTypeName(target->DrawingType()));
}

void BasicDemo::ToggleCustomColor() {
  TextureDrawer* target = drawer.Get();
  if (!target) return;
  // A colour is rolled on every press, also on the one that switches the custom colour off.
  target->UseCustomColor(!target->useCustomColor, RandomOpaqueColor());
  Label(colorLabel, "CustomColor " + TrueFalse(target->useCustomColor));
}

void BasicDemo::ToggleDrawOnEmpty() {
  TextureDrawer* target = drawer.Get();
  if (!target) return;
  target->SetDrawOnEmpty(!target->DrawOnEmpty());
  Label(drawOnEmptyLabel, "DrawOnEmpty " + TrueFalse(target->DrawOnEmpty()));
}

void BasicDemo::ToggleAlphaBlend() {
  TextureDrawer* target = drawer.Get();
  if (!target) return;
  target->SetAlphaBlend(!target->AlphaBlend());
  Label(alphaBlendLabel, "AlphaBlend " + TrueFalse(target->AlphaBlend()));
}

void BasicDemo::Back() { LoadScene("ParentScene"); }

void PaintingDemo::Start() {
  engine::Application::SetTargetFrameRate(60);
  // Cleared first, because Activate matches textures to objects by index and leftovers would shift
  // them.
  preloaded.clear();
  // One texture per slot, empty slots included, which keeps the indices aligned. With three slots
  // and the second empty, three textures are made and the third object takes preloaded[2].
  for (size_t i = 0; i < objects.size(); ++i) preloaded.push_back(TextureDrawer::PreloadTexture(emptyTexture));
}

void PaintingDemo::Activate() {
  for (size_t i = 0; i < objects.size(); ++i) {
    engine::SceneObject* object = objects[i].Get();
    if (!object) continue;
    object->AddComponent<engine::MeshCollider>();
    auto* drawer = object->AddComponent<TextureDrawer>();
    // A slot without a preloaded texture, such as one added to objects after Start, passes 0.
    drawer->Initialize(emptyTexture, brush, i < preloaded.size() ? preloaded[i] : 0, DrawingType::DrawOver,
                       std::nullopt, true, false, true, "_PaintingTex");
    // Holds only the objects found, so its indices need not match those of objects.
    drawers.emplace_back(drawer);
  }
  // Another run would give each object a second collider and drawer, so the button works once.
  if (engine::Button* button = activateButton.Get()) button->SetEnabled(false);
}

void PaintingDemo::NextMode() {
  // Advanced once, outside the loop; stepping it per drawer would leave the drawers in different
  // modes.
  mode = Next(mode);
  for (const auto& entry : drawers) {
    // A drawer destroyed since Activate reads as null and is passed over.
    if (TextureDrawer* drawer = entry.Get()) drawer->SetDrawingType(mode);
  }
  Label(modeLabel, DrawingTypeName(mode));
}

void PaintingDemo::ToggleCustomColor() {
  // One switch for all drawers, flipped once per press; each drawer gets its own colour.
  customColor = !customColor;
  for (const auto& entry : drawers) {
    if (TextureDrawer* drawer = entry.Get()) drawer->UseCustomColor(customColor, RandomOpaqueColor());
  }
  Label(colorLabel, "CustomColor " + TrueFalse(customColor));
}

void PaintingDemo::ToggleDrawOnEmpty() {
  // The shared value is flipped, not each drawer's own, so drawers that differed agree after one
  // press.
  drawOnEmpty = !drawOnEmpty;
  for (const auto& entry : drawers) {
    if (TextureDrawer* drawer = entry.Get()) drawer->SetDrawOnEmpty(drawOnEmpty);
  }
  Label(drawOnEmptyLabel, "DrawOnEmpty " + TrueFalse(drawOnEmpty));
}

void PaintingDemo::ToggleAlphaBlend() {
  alphaBlend = !alphaBlend;
  for (const auto& entry : drawers) {
    if (TextureDrawer* drawer = entry.Get()) drawer->SetAlphaBlend(alphaBlend);
  }
  Label(alphaBlendLabel, "AlphaBlend " + TrueFalse(alphaBlend));
}

void PaintingDemo::NextQuality() {
  // The quality is static on TextureDrawer, shared by all drawers. The 3 is the number of
  // qualities: from 2, (2 + 1) % 3 returns to 0. It has to grow with the enum, or a new quality is
  // never reached.
  const int next = (static_cast<int>(TextureDrawer::MultiTextureQuality()) + 1) % 3;
  TextureDrawer::SetMultiTextureQuality(static_cast<MultiTextureQuality>(next));
  Label(qualityLabel,
        std::string("MultiTextureQuality : ") + MultiTextureQualityName(TextureDrawer::MultiTextureQuality()));
}

void PaintingDemo::Back() { LoadScene("ParentScene"); }

}  // namespace QZCommon
