/*
 * Keeps a typed pointer to the good's record and switches the graphic that matches its level.
 */
#include "game/lines/honey/HoneyVisualizer.h"

#include "engine/core/SceneObject.h"

namespace farm {

void HoneyVisualizer::Initialize(std::shared_ptr<GoodData> data) {
  // Must come before the base call, which moves data away; a record of another type leaves
  // honeyData null.
  honeyData = std::dynamic_pointer_cast<HoneyData>(data);
  GoodVisualizer::Initialize(std::move(data));
}

void HoneyVisualizer::ChangeLevel(int newLevel) {
  GoodVisualizer::ChangeLevel(newLevel);
  // Hiding them all first means the previous level need not be known.
  for (const auto& graphic : honeyLevelGraphics) {
    if (graphic) graphic->GetSceneObject()->SetActive(false);
  }
  // A level beyond the graphics simply has no picture.
  if (newLevel < 0 || newLevel >= static_cast<int>(honeyLevelGraphics.size())) return;
  if (engine::Transform* shown = honeyLevelGraphics[newLevel].Get()) shown->GetSceneObject()->SetActive(true);
}

}  // namespace farm
