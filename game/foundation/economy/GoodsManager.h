#pragma once
#include <memory>
#include <string>

#include "game/foundation/economy/GoodData.h"
#include "game/foundation/economy/GoodTypes.h"

namespace engine {
class SceneObject;
}

namespace farm {

class GoodVisualizer;

// Makes the view of a good from its kind or its record, from the line's template of kind Goods.
// A missing template or a template without a view gives a warning and no view.
class GoodsManager {
 public:
  // A new record of the line's class with a new view; nothing for a kind no line has.
  static GoodVisualizer* GetNewVisualizer(GoodTypes goodType);
  // A new view for an existing record, chosen by the record's class; nothing for no record or
  // a class of no line.
  static GoodVisualizer* GetVisualizerFromData(std::shared_ptr<GoodData> data);
  // A new good at its line's highest level.
  static GoodVisualizer* GetMaxLeveledVisualizer(GoodTypes goodType);

  // The view of a new copy of the template, initialised with the record.
  static GoodVisualizer* GetVisualizer(std::shared_ptr<GoodData> data, const std::string& resourceId);
  // A new copy of the good template `goodId`; null when it cannot be found.
  static engine::SceneObject* GetNewGoodFromResources(const std::string& goodId);
};

}  // namespace farm
