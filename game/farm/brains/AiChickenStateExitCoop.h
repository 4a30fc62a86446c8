#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/farm/brains/AiBaseState.h"
#include "game/farm/brains/ChickenAnimation.h"

namespace farm {

// A chick walking out of the coop of the eggs scene along its fixed way.
class AiChickenStateExitCoop : public AiBaseState {
 public:
  engine::Ref<engine::Transform> localTransform;
  engine::Ref<ChickenAnimation> chickenAnimation;

  void Initialize(engine::SceneObject* brain) override;
  void Start() override;
  void Complete(bool wasCanceled) override;
};

}  // namespace farm
