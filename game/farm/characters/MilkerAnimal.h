/*
 * Declares the milking animal's two-path entrance and its switch between milking and sitting. The
 * scene supplies the transform and the paths, Start derives the object and Animal references from
 * that transform, and Follow links the timed steps by taking the next one as a member pointer.
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenTypes.h"
#include "game/farm/characters/Animal.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

// The animal at the milking station: hidden until the station activates, then walks in, jumps on
// its chair, sits, and milks on every milking step.
class MilkerAnimal : public engine::Component {
  ENGINE_TYPE(MilkerAnimal, engine::Component)

 public:
  static void Reflect(engine::Fields<MilkerAnimal>& f) {
    f.Add("animal", &MilkerAnimal::animal)
        .Add("milkerWalkIntoScreenPath", &MilkerAnimal::milkerWalkIntoScreenPath)
        .Add("milkerJumpOnChairPath", &MilkerAnimal::milkerJumpOnChairPath)
        .Method("StartWalkInAnimation", &MilkerAnimal::StartWalkInAnimation)
        .Method("PlayMilkingAnimation", &MilkerAnimal::PlayMilkingAnimation)
        .Method("PlaySitAnimation", &MilkerAnimal::PlaySitAnimation)
        .Method("MilkerJumpOnChair", &MilkerAnimal::MilkerJumpOnChair);
  }

  static constexpr float walkInTime = 1.0f;
  static constexpr float jumpOnChairTime = 1.0f;
  // Counted from the latest milking step, since each one cancels the wait before it.
  static constexpr float sitAfterMilkingTime = 0.5f;

  engine::Ref<engine::Transform> animal;
  std::vector<engine::Ref<engine::Transform>> milkerWalkIntoScreenPath;
  std::vector<engine::Ref<engine::Transform>> milkerJumpOnChairPath;
  // Set in Start from the animal transform; while it is empty, ToggleAnimal does nothing.
  engine::Ref<engine::SceneObject> animalObj;
  engine::Ref<Animal> animatedAnimal;
  // The pending return to sitting; cancelled on destruction, because its callback uses this
  // object.
  Helper::InvokeHandle idleInvoke;

  void StartWalkInAnimation();
  void PlayMilkingAnimation();
  void ToggleAnimal(bool isActive);
  void PlaySitAnimation();
  void MilkerJumpOnChair();

  void Start() override;
  void OnDestroy() override;

 private:
  void Follow(const std::vector<engine::Ref<engine::Transform>>& path, float duration, engine::PathType type,
              void (MilkerAnimal::*next)());
};

}  // namespace farm
