/*
 * Plays a hop together with a happy gesture and a smile, and undoes them through EndJump, which is
 * reached when the tween completes or when the hint is cancelled early. isPlaying tells whether
 * there is a jump to undo.
 */
#include "game/foundation/hints/HintJumpingAnimal.h"

#include "engine/tween/Tweens.h"

namespace farm {

void HintJumpingAnimal::Start() {
  HintBaseObject::Start();
  if (AnimalGestures* animal = jumpingAnimal.Get()) animalTransform = engine::Ref<engine::Transform>(animal->GetTransform());
}

void HintJumpingAnimal::PlayHintAnimation() {
  AnimalGestures* animal = jumpingAnimal.Get();
  engine::Transform* target = animalTransform.Get();
  if (!animal || !target) return;
  // The completion callback may outlive this hint, so it holds a Ref and tests it before use.
  engine::Ref<HintJumpingAnimal> self(this);
  animationTween = engine::Tweens::PunchPosition(target, bouncePower, kDuration, kVibrato, kElasticity).OnComplete([self] {
    if (self && self->isPlaying) self->EndJump();
  });
  animal->PlayAnimation(AnimalAnimationType::Happy);
  animal->SetFace(AnimalFaceType::Smiling, 0.0f);
  isPlaying = true;
}

void HintJumpingAnimal::EndJump() {
  // Cleared first: ending the tween completes it, and its completion comes back here.
  isPlaying = false;
  if (AnimalGestures* animal = jumpingAnimal.Get()) {
    animal->PlayAnimation(AnimalAnimationType::Idle);
    animal->SetFace(AnimalFaceType::Normal, 0.0f);
  }
  TryToKillTween(animationTween);
}

}  // namespace farm
