/*
 * Walks a character along a list of points with a tween and matches its animation and facing to
 * the walk. MoveToMinigame ends in OnPathCompleted, which goes idle and runs the caller's end
 * action; MoveOut has no end step. Each new walk first goes through StopWalking, so one tween at a
 * time moves the character.
 */
#include "game/farm/map/MapScreenAnimal.h"

#include <cmath>
#include <utility>

#include "engine/tween/Tweens.h"
#include "game/foundation/shell/FarmLoader.h"

namespace farm {

void MapScreenAnimal::Start() {
  // During a page turn the characters wave goodbye or stand as the old scene left them.
  if (FarmLoader::IsLoading() || isMoving) return;
  PlayAnimation(AnimalAnimationType::Idle);
}

void MapScreenAnimal::PlayAnimation(AnimalAnimationType animationType) {
  if (animal) animal->PlayAnimation(animationType);
}

void MapScreenAnimal::FaceWalkingDirection() {
  if (!transformToMove) return;
  const float x = transformToMove->Position().x;
  const float step = x - lastX;
  lastX = x;
  // Standing still or walking straight up or down keeps the last facing.
  if (std::abs(step) < 1e-4f) return;
  engine::Vector3 scale = transformToMove->LocalScale();
  // Changes just the sign and keeps the size: a scale of 1.5 becomes -1.5 when walking toward -x.
  scale.x = step > 0.0f ? std::abs(scale.x) : -std::abs(scale.x);
  transformToMove->SetLocalScale(scale);
}

// A distance of 6 at speed 1.5 takes 4 seconds; a speed of zero or less gives no time at all
// instead of dividing by it.
float MapScreenAnimal::WalkTime(float distance) const { return speed > 0.0f ? distance / speed : 0.0f; }

// The end action of a walk that is cut short is dropped, not run. isMoving is left to the caller.
void MapScreenAnimal::StopWalking() {
  if (transformToMove) engine::Tweens::Kill(transformToMove.Get());
  tween.Kill();
  tween = {};
  onArrived = nullptr;
}

void MapScreenAnimal::MoveToMinigame(const std::vector<engine::Vector3>& path, float distance,
                                     std::function<void()> done) {
  StopWalking();
  isMoving = true;
  // Stored after StopWalking, which would clear it.
  onArrived = std::move(done);
  if (!transformToMove || path.empty() || distance <= 0.0f) {
    if (transformToMove && !path.empty()) transformToMove->SetPosition(path.back());
    OnPathCompleted();
    return;
  }
  engine::Ref<MapScreenAnimal> self(this);
  // Starts the facing check from the present place, so the first update doesn't compare with an
  // earlier walk's x.
  lastX = transformToMove->Position().x;
  tween = engine::Tweens::Path(transformToMove.Get(), path, WalkTime(distance), engine::PathType::Linear,
                               engine::PathMode::Full3D, 10)
              .SetEase(engine::Ease::Linear)
              .OnUpdate([self] {
                if (self) self->FaceWalkingDirection();
              })
              .OnComplete([self] {
                if (self) self->OnPathCompleted();
              });
  PlayAnimation(AnimalAnimationType::Walk);
}

void MapScreenAnimal::OnPathCompleted() {
  // Cleared, and the idle animation started, before the end action runs, so that action can play
  // its own animation or start a new walk without being overridden.
  isMoving = false;
  PlayAnimation(AnimalAnimationType::Idle);
  // Taken out first: the end action may start the next walk, which sets its own.
  std::function<void()> done = std::move(onArrived);
  onArrived = nullptr;
  if (done) done();
}

void MapScreenAnimal::MoveOut(const std::vector<engine::Vector3>& path, float distance) {
  PlayAnimation(AnimalAnimationType::Happy);
  StopWalking();
  // Nothing in this walk clears it; a later MoveToMinigame does when it completes.
  isMoving = true;
  if (!transformToMove || path.empty()) return;
  if (distance <= 0.0f) {
    transformToMove->SetPosition(path.back());
    return;
  }
  engine::Ref<MapScreenAnimal> self(this);
  lastX = transformToMove->Position().x;
  tween = engine::Tweens::Path(transformToMove.Get(), path, WalkTime(distance), engine::PathType::Linear,
                               engine::PathMode::Full3D, 10)
              .SetEase(engine::Ease::Linear)
              .SetDelay(moveOutDelay)
              .OnUpdate([self] {
                if (self) self->FaceWalkingDirection();
              })
              .OnStart([self] {
                if (self) self->PlayAnimation(AnimalAnimationType::Walk);
              });
}

}  // namespace farm
