#include "game/farm/brains/AiCowStateWalkToMilkingSpot.h"

#include <vector>

#include "engine/tween/Tweens.h"
#include "game/farm/brains/AnimalWalk.h"

namespace farm {

void AiCowStateWalkToMilkingSpot::Initialize(engine::SceneObject* brain) {
  AiCowState::Initialize(brain);
  localTransform = engine::Ref<engine::Transform>(brain->GetTransform());
}

void AiCowStateWalkToMilkingSpot::Start() {
  AiCowState::Start();
  if (!localTransform) return;
  const std::vector<engine::Vector3> points{localTransform->Position(), _milkingPosition};
  WalkAlong(localTransform.Get(), points, _walkSpeed, [this] { Complete(false); });
}

void AiCowStateWalkToMilkingSpot::Complete(bool wasCanceled) {
  if (localTransform) engine::Tweens::Kill(localTransform.Get());
  AiCowState::Complete(wasCanceled);
}

}  // namespace farm
