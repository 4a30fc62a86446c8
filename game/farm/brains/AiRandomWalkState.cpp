#include "game/farm/brains/AiRandomWalkState.h"

#include "engine/loop/World.h"
#include "engine/tween/Tweens.h"
#include "game/farm/brains/AnimalWalk.h"

namespace farm {

void AiRandomWalkState::Initialize(engine::SceneObject* brain) {
  AiBaseState::Initialize(brain);
  localTransform = engine::Ref<engine::Transform>(brain->GetTransform());
  pathfinding = engine::Ref<Pathfinding>(brain->GetComponent<Pathfinding>());
}

void AiRandomWalkState::Start() {
  if (!localTransform) return;
  auto& random = engine::World::Current().GetRandom();
  const engine::Vector3 position = localTransform->Position();
  const engine::Vector3 candidate = position + engine::Vector3{random.Range(-5.0f, 5.0f), 0.0f, random.Range(-5.0f, 5.0f)};
  Korvo::Node* node = pathfinding ? pathfinding->ConvertWorldPosToNode(candidate) : nullptr;
  if (!node) return RetryLater();
  selectedEndPoint = pathfinding->ConvertNodeToWorldPos(*node);
  if (IsEndPointUsed(selectedEndPoint)) return RetryLater();
  auto points = pathfinding->ConvertNodesToWorldPos(pathfinding->RequestPath(position, selectedEndPoint));
  if (!points || points->empty()) return RetryLater();
  AddEndPoint(selectedEndPoint);
  reserved_ = true;
  WalkAlong(localTransform.Get(), *points, movementSpeed, [this] { Complete(false); });
  OnWalkStarted();
}

void AiRandomWalkState::RetryLater() {
  activateInvoke = Helper::Invoke(brainObject.Get(), [this] { Start(); }, 0.1f);
}

void AiRandomWalkState::Complete(bool wasCanceled) {
  if (reserved_) RemoveEndPoint(selectedEndPoint);
  reserved_ = false;
  if (localTransform) engine::Tweens::Kill(localTransform.Get());
  Helper::CancelInvoke(activateInvoke);
  activateInvoke = {};
  AiBaseState::Complete(wasCanceled);
}

}  // namespace farm
