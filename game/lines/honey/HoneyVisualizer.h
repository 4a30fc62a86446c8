/*
 * Adds honey's typed record and per-level graphics to the general good view. The record is shared,
 * not copied, so SetHoneyType changes it for every holder.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/economy/GoodVisualizer.h"
#include "game/lines/honey/HoneyData.h"

namespace farm {

// A honey good's view: one graphic per level, only the record's level shown.
class HoneyVisualizer : public GoodVisualizer {
  ENGINE_TYPE(HoneyVisualizer, GoodVisualizer)

 public:
  static void Reflect(engine::Fields<HoneyVisualizer>& f) {
    f.Add("honeyLevelGraphics", &HoneyVisualizer::honeyLevelGraphics);
  }

  // The index is the level, counted from 0: with three graphics, level 2 shows the last and level
  // 3 none.
  std::vector<engine::Ref<engine::Transform>> honeyLevelGraphics;
  std::shared_ptr<HoneyData> honeyData;

  // Without a honey record the getter falls back to Honey and the setter does nothing.
  HoneyTypes HoneyType() const { return honeyData ? honeyData->honeyTypes : HoneyTypes::Honey; }
  void SetHoneyType(HoneyTypes type) {
    if (honeyData) honeyData->honeyTypes = type;
  }

  void Initialize(std::shared_ptr<GoodData> data) override;
  void ChangeLevel(int newLevel) override;
  void RefreshGraphics() override { ChangeLevel(Level()); }
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
