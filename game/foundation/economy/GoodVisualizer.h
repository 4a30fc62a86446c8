#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/economy/GoodData.h"

namespace farm {

// The view of one good; each product line derives its own and draws the record's level.
// The view belongs to its scene, its record may outlive it.
class GoodVisualizer : public engine::Component {
  ENGINE_TYPE(GoodVisualizer, engine::Component)

 public:
  // Subclasses that override these call them first.
  void Awake() override;
  void OnDestroy() override;

  // Binds the record and shows its current level; called once, right after the view is made.
  virtual void Initialize(std::shared_ptr<GoodData> data);
  // Writes the level into the record; subclasses redraw.
  virtual void ChangeLevel(int newLevel);
  virtual void RefreshGraphics() = 0;

  void IncrementLevel();
  void ResetLevel();

  bool IsActive() const { return isActive; }
  // 0 while no record is bound.
  int Level() const { return goodData ? goodData->level : 0; }
  const std::shared_ptr<GoodData>& Data() const { return goodData; }
  engine::Transform* LocalTransform() const { return localTransform.Get(); }

 protected:
  bool isActive = false;
  std::shared_ptr<GoodData> goodData;
  engine::Ref<engine::Transform> localTransform;
};

}  // namespace farm
