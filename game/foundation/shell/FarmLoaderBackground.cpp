/*
 * Builds a grid of copies of one tile under its own transform and gives each the picture of the
 * current good. Every update removes the old copies and spawns the whole grid again, so changed
 * sizes or goods need no separate handling.
 */
#include "game/foundation/shell/FarmLoaderBackground.h"

#include "engine/anim/VectorRenderer.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Instantiate.h"

namespace farm {

void FarmLoaderBackground::UpdateTiles() {
  RemoveOldTiles();
  SpawnNewTiles();
}

void FarmLoaderBackground::UpdateTiles(GoodTypes newGoodType) {
  goodType = newGoodType;
  UpdateTiles();
}

void FarmLoaderBackground::RemoveOldTiles() {
  for (const engine::Ref<engine::SceneObject>& spawned : tiles) {
    // Immediate, so the old tiles are gone before the new ones are spawned.
    if (engine::SceneObject* object = spawned.Get()) engine::Object::DestroyImmediate(object);
  }
  tiles.clear();
}

void FarmLoaderBackground::SpawnNewTiles() {
  engine::SceneObject* prototype = tile.Prototype();
  if (!prototype || svgs.empty()) return;
  const int index = static_cast<int>(goodType);
  // A good without an entry gives a null picture instead of reading past the list.
  const std::shared_ptr<engine::VectorAsset> picture =
      index >= 0 && index < static_cast<int>(svgs.size()) ? svgs[static_cast<size_t>(index)] : nullptr;
  // A negative size counts as zero and yields an empty grid.
  const int across = sizeX > 0 ? sizeX : 0;
  const int down = sizeY > 0 ? sizeY : 0;
  tiles.assign(static_cast<size_t>(across * down), {});
  for (int i = 0; i < across; ++i) {
    for (int j = 0; j < down; ++j) {
      engine::SceneObject* copy = engine::Instantiate(prototype, GetTransform());
      if (!copy) continue;
      engine::Transform* placed = copy->GetTransform();
      placed->SetLocalRotation(engine::Quaternion::Identity());
      // Centres the grid: three across at distance 2 gives x = -2, 0 and 2.
      placed->SetLocalPosition({distance * (static_cast<float>(i) + 0.5f - static_cast<float>(across) / 2.0f),
                                distance * (static_cast<float>(j) + 0.5f - static_cast<float>(down) / 2.0f), 0.0f});
      if (auto* renderer = copy->GetComponentInChildren<engine::VectorRenderer>(true)) renderer->SetAsset(picture);
      tiles[static_cast<size_t>(i + j * across)] = copy;
    }
  }
}

}  // namespace farm
