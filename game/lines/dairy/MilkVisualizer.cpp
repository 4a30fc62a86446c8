/*
 * Switches a milk good's child graphics to match its level and kind. Awake finds the children by
 * name, Initialize keeps the typed data, and ChangeLevel uses both to show the bucket or the right
 * bottle.
 */
#include "game/lines/dairy/MilkVisualizer.h"

#include <string_view>

#include "engine/core/Transform.h"

namespace farm {

namespace {

// A missing parent or child gives an empty reference, which SetActive below skips, so a prefab may
// lack some graphics.
engine::Ref<engine::SceneObject> Child(engine::SceneObject* parent, std::string_view name) {
  engine::Transform* child = parent ? parent->GetTransform()->Find(name) : nullptr;
  return engine::Ref<engine::SceneObject>(child ? child->GetSceneObject() : nullptr);
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void MilkVisualizer::Awake() {
  GoodVisualizer::Awake();
  milkBucketGraphic = Child(GetSceneObject(), "MilkBucketGraphic");
  milkBottleGraphic = Child(GetSceneObject(), "MilkBottleGraphic");
  // The fills are looked up under the bottle, so the bottle has to be found first.
  milkBottlePureGraphic = Child(milkBottleGraphic.Get(), "MilkFull");
  milkBottleStrawberryGraphic = Child(milkBottleGraphic.Get(), "StrawberryFull");
  milkBottleChocolateGraphic = Child(milkBottleGraphic.Get(), "ChocolateFull");
}

void MilkVisualizer::Initialize(std::shared_ptr<GoodData> data) {
  // The cast must come before the next line, which moves the pointer away.
  milkData = std::dynamic_pointer_cast<MilkData>(data);
  GoodVisualizer::Initialize(std::move(data));
}

void MilkVisualizer::ChangeLevel(int newLevel) {
  GoodVisualizer::ChangeLevel(newLevel);
  SetActive(milkBucketGraphic, newLevel == 0);
  // Any level other than 0 and 1 hides both bucket and bottle.
  ToggleMilkBottleGraphic(newLevel == 1);
}

void MilkVisualizer::ToggleMilkBottleGraphic(bool show) {
  SetActive(milkBottleGraphic, show);
  if (!milkData) return;
  const MilkTypes kind = milkData->MilkType();
  // A value outside the three kinds leaves the fills as they were instead of switching them all
  // off.
  if (kind != MilkTypes::Chocolate && kind != MilkTypes::Strawberry && kind != MilkTypes::Pure) return;
  SetActive(milkBottleChocolateGraphic, kind == MilkTypes::Chocolate);
  SetActive(milkBottleStrawberryGraphic, kind == MilkTypes::Strawberry);
  SetActive(milkBottlePureGraphic, kind == MilkTypes::Pure);
}

}  // namespace farm
