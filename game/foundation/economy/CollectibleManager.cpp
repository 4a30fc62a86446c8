/*
 * Makes a copy of a template, finds the view component on it and binds that view to a record. The
 * two shorter entry points both end in GetVisualizer, with a fresh record or a given one. The
 * caller gets a raw pointer to a component of the new scene object, or null, and has to place and
 * activate the view itself.
 */
#include "game/foundation/economy/CollectibleManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "game/foundation/economy/CollectibleVisualizer.h"
#include "game/foundation/shell/ResourceManager.h"

namespace farm {

CollectibleVisualizer* CollectibleManager::GetNewVisualizer(CollectibleType collectibleType) {
  return GetVisualizerFromData(std::make_shared<CollectibleData>(collectibleType));
}

CollectibleVisualizer* CollectibleManager::GetVisualizerFromData(std::shared_ptr<CollectibleData> data) {
  return GetVisualizer(std::move(data), _collectibleVisualizer);
}

CollectibleVisualizer* CollectibleManager::GetVisualizer(std::shared_ptr<CollectibleData> data,
                                                         const std::string& resourceId) {
  engine::SceneObject* collectible = GetNewCollectibleFromResources(resourceId);
  if (!collectible) return nullptr;
  auto* visualizer = collectible->GetComponent<CollectibleVisualizer>();
  if (!visualizer) {
    engine::Log::Warning(resourceId + " has no collectible view. (CollectibleManager)");
    // The copy already exists at this point, so it is destroyed before returning; otherwise a
    // template without a view would leave an object behind on each request.
    engine::Object::DestroyImmediate(collectible);
    return nullptr;
  }
  visualizer->Initialize(std::move(data));
  return visualizer;
}

engine::SceneObject* CollectibleManager::GetNewCollectibleFromResources(const std::string& goodId) {
  engine::SceneObject* prototype = ResourceManager::GetGameObject(goodId, ResourceManager::ResourceTypes::Collectibles);
  return prototype ? engine::Instantiate(prototype) : nullptr;
}

}  // namespace farm
