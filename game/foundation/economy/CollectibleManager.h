#pragma once
#include <memory>
#include <string>

#include "game/foundation/economy/CollectibleData.h"

namespace engine {
class SceneObject;
}

namespace farm {

class CollectibleVisualizer;

// Makes decoration views from the templates of the Collectibles resource folder.
class CollectibleManager {
 public:
  static constexpr const char* _collectibleVisualizer = "CollectibleVisualizer";

  // A view of a new record of that kind (neither collected nor installed).
  static CollectibleVisualizer* GetNewVisualizer(CollectibleType collectibleType);
  static CollectibleVisualizer* GetVisualizerFromData(std::shared_ptr<CollectibleData> data);
  // The view on a new copy of `resourceId`, bound to `data`; null, with a warning, when the
  // template is missing or carries no view.
  static CollectibleVisualizer* GetVisualizer(std::shared_ptr<CollectibleData> data, const std::string& resourceId);
  static engine::SceneObject* GetNewCollectibleFromResources(const std::string& goodId);
};

}  // namespace farm
