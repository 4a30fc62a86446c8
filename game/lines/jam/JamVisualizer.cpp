/*
 * Shows a jam good as one of five child pictures and tints its liquid by fruit. Awake finds the
 * pictures and their fluid renderers by child name, Initialize keeps the jam record, and
 * ChangeLevel then switches the pictures and colours the one shown. A missing child leaves an
 * empty reference that the toggles skip, so Awake has to run before a level change can show
 * anything. The fruit colour table is static, and other jam machines can use it too.
 */
#include "game/lines/jam/JamVisualizer.h"

#include "engine/core/Transform.h"

namespace farm {

namespace {

// Passes a null parent or a missing child on as null, so lookups can be chained without checks
// between them.
engine::SceneObject* ChildObject(engine::Transform* parent, std::string_view name) {
  engine::Transform* child = parent ? parent->Find(name) : nullptr;
  return child ? child->GetSceneObject() : nullptr;
}

// The jar pictures keep their jam in a child named "Filling"; the result is null when the picture,
// the child or its renderer is missing.
engine::VectorRenderer* FillingOf(engine::SceneObject* picture) {
  engine::SceneObject* filling = picture ? ChildObject(picture->GetTransform(), "Filling") : nullptr;
  return filling ? filling->GetComponent<engine::VectorRenderer>() : nullptr;
}

// The bucket's own picture is not its juice.
engine::VectorRenderer* FirstDescendantRenderer(engine::SceneObject* picture) {
  for (engine::VectorRenderer* renderer : picture->GetComponentsInChildren<engine::VectorRenderer>(true)) {
    // The search can return the picture's own renderer too, and tinting that would colour the
    // bucket instead of the juice.
    if (renderer->GetSceneObject() != picture) return renderer;
  }
  return nullptr;
}

}  // namespace

const engine::Color JamVisualizer::_appleColor{0.702f, 0.886f, 0.188f, 1.0f};
const engine::Color JamVisualizer::_mangoColor{0.922f, 0.659f, 0.247f, 1.0f};
const engine::Color JamVisualizer::_blackberryColor{0.769f, 0.478f, 0.624f, 1.0f};
const engine::Color JamVisualizer::_strawberryColor{0.882f, 0.511f, 0.373f, 1.0f};

engine::Color JamVisualizer::GetFruitColor(JamFruitTypes fruitType) {
  switch (fruitType) {
    case JamFruitTypes::Apple: return _appleColor;
    case JamFruitTypes::Mango: return _mangoColor;
    case JamFruitTypes::Blackberry: return _blackberryColor;
    case JamFruitTypes::Strawberry: return _strawberryColor;
  }
  return engine::Color::White();
}

void JamVisualizer::Awake() {
  GoodVisualizer::Awake();
  engine::Transform* self = GetTransform();
  if (engine::SceneObject* fruit = ChildObject(self, "FruitVisual")) {
    fruitGraphic = engine::Ref<SvgFrameAnimatorController>(fruit->GetComponent<SvgFrameAnimatorController>());
  }
  engine::SceneObject* bucket = ChildObject(self, "BucketVisual");
  bucketGraphic = engine::Ref<engine::SceneObject>(bucket);
  // FirstDescendantRenderer uses its argument unchecked, unlike FillingOf, so the null test
  // belongs here.
  if (bucket) bucketFluid = engine::Ref<engine::VectorRenderer>(FirstDescendantRenderer(bucket));
  engine::SceneObject* openJar = ChildObject(self, "OpenJarVisual");
  openJarGraphic = engine::Ref<engine::SceneObject>(openJar);
  openJarFluid = engine::Ref<engine::VectorRenderer>(FillingOf(openJar));
  engine::SceneObject* closedJar = ChildObject(self, "ClosedJarVisual");
  closedJarGraphic = engine::Ref<engine::SceneObject>(closedJar);
  closedJarFluid = engine::Ref<engine::VectorRenderer>(FillingOf(closedJar));
  engine::SceneObject* shop = ChildObject(self, "ShopVisual");
  shopGraphic = engine::Ref<engine::SceneObject>(shop);
  shopJarFluid = engine::Ref<engine::VectorRenderer>(FillingOf(shop));
}

void JamVisualizer::Initialize(std::shared_ptr<GoodData> data) {
  // The cast must come before the move below, which gives the pointer away. A good that is not a
  // jam leaves jamData null, and FruitColor then falls back to apple.
  jamData = std::dynamic_pointer_cast<JamData>(data);
  GoodVisualizer::Initialize(std::move(data));
}

// At most one comparison is true, so level 2 shows the open jar and hides the other four pictures.
// A level outside 0 to 4 hides them all.
void JamVisualizer::ChangeLevel(int newLevel) {
  GoodVisualizer::ChangeLevel(newLevel);
  ToggleFruitGraphic(newLevel == 0);
  ToggleBucketGraphic(newLevel == 1);
  ToggleOpenJarGraphic(newLevel == 2);
  ToggleClosedJarGraphic(newLevel == 3);
  ToggleShopGraphic(newLevel == 4);
}

// Running the current level again reapplies the frame and tint, which is how a fruit type changed
// after the last level change becomes visible.
void JamVisualizer::RefreshGraphics() { ChangeLevel(Level()); }

engine::Color JamVisualizer::FruitColor() const {
  return GetFruitColor(jamData ? jamData->FruitType() : JamFruitTypes::Apple);
}

void JamVisualizer::ToggleFruitGraphic(bool show) {
  SvgFrameAnimatorController* fruit = fruitGraphic.Get();
  if (!fruit) return;
  fruit->GetSceneObject()->SetActive(show);
  // The enum value is the frame number, so Blackberry shows frame 2. Reordering the enum would mix
  // up the pictures.
  if (show && jamData) fruit->SetFrame(static_cast<int>(jamData->FruitType()));
}

void JamVisualizer::TogglePicture(engine::SceneObject* picture, engine::VectorRenderer* fluid, bool show) {
  if (picture) picture->SetActive(show);
  // The tint is applied only on showing; a hidden picture keeps its old colour until its level
  // comes up.
  if (show && fluid) fluid->color = FruitColor();
}

void JamVisualizer::ToggleBucketGraphic(bool show) { TogglePicture(bucketGraphic.Get(), bucketFluid.Get(), show); }
void JamVisualizer::ToggleOpenJarGraphic(bool show) { TogglePicture(openJarGraphic.Get(), openJarFluid.Get(), show); }
void JamVisualizer::ToggleClosedJarGraphic(bool show) {
  TogglePicture(closedJarGraphic.Get(), closedJarFluid.Get(), show);
}
void JamVisualizer::ToggleShopGraphic(bool show) { TogglePicture(shopGraphic.Get(), shopJarFluid.Get(), show); }

}  // namespace farm
