/*
 * Runs a milking animal's entrance and its milking gesture. Start finds the scene object and the
 * Animal behind the transform and hides the object, so it has to run before StartWalkInAnimation.
 * The entrance is a chain of walk, jump and sit, in which Follow calls the next step when a path
 * ends. Afterwards PlayMilkingAnimation shows the gesture and falls back to sitting after a delay.
 */
#include "game/farm/characters/MilkerAnimal.h"

#include "engine/tween/Tweens.h"

namespace farm {

void MilkerAnimal::Start() {
  if (animal) {
    animalObj = engine::Ref<engine::SceneObject>(animal->GetSceneObject());
    Animal* found = animalObj->GetComponent<Animal>();
    if (!found) found = animalObj->GetComponentInChildren<Animal>(true);
    animatedAnimal = engine::Ref<Animal>(found);
  }
  ToggleAnimal(false);
}

void MilkerAnimal::OnDestroy() {
  Helper::CancelInvoke(idleInvoke);
  idleInvoke = {};
}

void MilkerAnimal::ToggleAnimal(bool isActive) {
  if (animalObj) animalObj->SetActive(isActive);
}

void MilkerAnimal::StartWalkInAnimation() {
  ToggleAnimal(true);
  Follow(milkerWalkIntoScreenPath, walkInTime, engine::PathType::Linear, &MilkerAnimal::MilkerJumpOnChair);
}

void MilkerAnimal::MilkerJumpOnChair() {
  Follow(milkerJumpOnChairPath, jumpOnChairTime, engine::PathType::CatmullRom, &MilkerAnimal::PlaySitAnimation);
}

void MilkerAnimal::Follow(const std::vector<engine::Ref<engine::Transform>>& path, float duration,
                          engine::PathType type, void (MilkerAnimal::*next)()) {
  std::vector<engine::Vector3> points;
  for (const auto& point : path) {
    if (point) points.push_back(point->Position());
  }
  // Nothing to follow counts as having arrived, so the chain still reaches the sitting pose when a
  // path is empty.
  if (!animal || points.empty()) {
    (this->*next)();
    return;
  }
  engine::Ref<MilkerAnimal> self(this);
  engine::Tweens::Path(animal.Get(), points, duration, type).OnComplete([self, next] {
    if (self) (self.Get()->*next)();
  });
}

void MilkerAnimal::PlaySitAnimation() {
  if (animatedAnimal) animatedAnimal->PlayAnimation(AnimalAnimationType::Sit);
}

void MilkerAnimal::PlayMilkingAnimation() {
  if (animatedAnimal) animatedAnimal->PlayAnimation(AnimalAnimationType::Milk);
  // Each milking step restarts the delay: steps at 0 and 0.3 seconds lead to one sit at 0.8, with
  // none at 0.5.
  Helper::CancelInvoke(idleInvoke);
  idleInvoke = Helper::Invoke(
      this,
      [this] {
        idleInvoke = {};
        PlaySitAnimation();
      },
      sitAfterMilkingTime);
}

}  // namespace farm
