#include "game/farm/brains/ChickenFood.h"

#include "engine/core/Transform.h"
#include "engine/loop/World.h"

namespace farm {

void ChickenFood::Start() {
  if (!foodSvgs) foodSvgs = engine::Ref<engine::VectorFrameAnimator>(GetComponentInChildren<engine::VectorFrameAnimator>(true));
  if (!foodSvgs) return;
  auto& random = engine::World::Current().GetRandom();
  if (foodSvgs->FrameCount() > 0) foodSvgs->SetFrameIndex(static_cast<float>(random.Range(0, foodSvgs->FrameCount())));
  foodSvgs->GetTransform()->SetLocalEulerAngles({90.0f, random.Range(0.0f, 360.0f), 0.0f});
}

}  // namespace farm
