#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/foundation/economy/GoodVisualizer.h"
#include "game/lines/dairy/MilkData.h"

namespace farm {

// A milk good's view: the bucket at level 0, the bottle with the fill of its kind at level 1.
class MilkVisualizer : public GoodVisualizer {
  ENGINE_TYPE(MilkVisualizer, GoodVisualizer)

 public:
  static void Reflect(engine::Fields<MilkVisualizer>&) {}

  engine::Ref<engine::SceneObject> milkBucketGraphic;
  engine::Ref<engine::SceneObject> milkBottleGraphic;
  engine::Ref<engine::SceneObject> milkBottlePureGraphic;
  engine::Ref<engine::SceneObject> milkBottleStrawberryGraphic;
  engine::Ref<engine::SceneObject> milkBottleChocolateGraphic;
  std::shared_ptr<MilkData> milkData;

  void Awake() override;
  void Initialize(std::shared_ptr<GoodData> data) override;
  void ChangeLevel(int newLevel) override;
  void RefreshGraphics() override { ChangeLevel(Level()); }

  void ToggleMilkBottleGraphic(bool show);

  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
