/*
 * Makes the scene object that shows a good. Each public way in settles on a record and a template
 * id from GoodRecordRegistry, then GetVisualizer instantiates the template and binds the record to
 * its view. A null result means that the record, its line, the template or the view component was
 * missing.
 */
#include "game/foundation/economy/GoodsManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "game/foundation/economy/GoodRecordRegistry.h"
#include "game/foundation/economy/GoodVisualizer.h"
#include "game/foundation/shell/ResourceManager.h"

namespace farm {

GoodVisualizer* GoodsManager::GetNewVisualizer(GoodTypes goodType) {
  const GoodRecordClass* recordClass = GoodRecordRegistry::ForGoodType(goodType);
  if (!recordClass || !recordClass->create) return nullptr;
  return GetVisualizer(recordClass->create(), recordClass->visualizerId);
}

GoodVisualizer* GoodsManager::GetVisualizerFromData(std::shared_ptr<GoodData> data) {
  if (!data) return nullptr;
  // Chosen by the record's class, so a bare GoodData gets no view, whatever its goodType says.
  const GoodRecordClass* recordClass = GoodRecordRegistry::ForRecord(*data);
  if (!recordClass) return nullptr;
  return GetVisualizer(std::move(data), recordClass->visualizerId);
}

GoodVisualizer* GoodsManager::GetMaxLeveledVisualizer(GoodTypes goodType) {
  GoodVisualizer* visualizer = GetNewVisualizer(goodType);
  if (!visualizer || !visualizer->Data()) return visualizer;
  // Initialize has already shown the new record's starting level, so setting the field directly
  // needs the explicit redraw that follows.
  visualizer->Data()->level = visualizer->Data()->GetMaxLevel();
  visualizer->RefreshGraphics();
  return visualizer;
}

GoodVisualizer* GoodsManager::GetVisualizer(std::shared_ptr<GoodData> data, const std::string& resourceId) {
  engine::SceneObject* good = GetNewGoodFromResources(resourceId);
  if (!good) return nullptr;
  auto* visualizer = good->GetComponent<GoodVisualizer>();
  if (!visualizer) {
    // A half-made good would sit in the scene with no record behind it.
    engine::Log::Warning(resourceId + " has no good view. (GoodsManager)");
    engine::Object::DestroyImmediate(good);
    return nullptr;
  }
  // Bound only after the component is found, so a view handed out has already been through
  // Initialize.
  visualizer->Initialize(std::move(data));
  return visualizer;
}

engine::SceneObject* GoodsManager::GetNewGoodFromResources(const std::string& goodId) {
  engine::SceneObject* prototype = ResourceManager::GetGameObject(goodId, ResourceManager::ResourceTypes::Goods);
  // The prototype is shared by later goods; each caller gets its own instance to change or
  // destroy.
  return prototype ? engine::Instantiate(prototype) : nullptr;
}

}  // namespace farm
