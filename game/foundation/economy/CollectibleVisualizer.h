#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/foundation/economy/CollectibleData.h"

namespace farm {

// The view of one farm decoration: the view template holds all eight and shows the one of its
// record's kind.
class CollectibleVisualizer : public engine::Component {
  ENGINE_TYPE(CollectibleVisualizer, engine::Component)

 public:
  static void Reflect(engine::Fields<CollectibleVisualizer>& f) {
    f.Add("collectibles", &CollectibleVisualizer::collectibles);
  }

  std::shared_ptr<CollectibleData> collectibleData;
  // One child per CollectibleType, in value order.
  std::vector<engine::Ref<engine::SceneObject>> collectibles;
  engine::Ref<engine::SceneObject> activeCollectable;
  engine::Tween changeStateTween;
  engine::Ref<engine::Transform> myTransform;

  void Initialize(std::shared_ptr<CollectibleData> data);
  void SetGraphics(CollectibleType collectibleType);
  // Shows the view at once, growing to scale 1 over `duration` when it is above zero.
  void Activate(float duration);
  // Hides the view at once, or shrinks it over `duration` and hides it then.
  void Deactivate(float duration);
  void TryToKillTween();
  engine::SceneObject* ActiveCollectable() const { return activeCollectable.Get(); }
  const std::shared_ptr<CollectibleData>& Data() const { return collectibleData; }

  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
