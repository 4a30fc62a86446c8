#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "game/farm/characters/Animal.h"

namespace farm {

// An animal walking about the farm yard at its own speed.
class FarmScreenAnimal : public engine::Component {
  ENGINE_TYPE(FarmScreenAnimal, engine::Component)

 public:
  static void Reflect(engine::Fields<FarmScreenAnimal>& f) {
    f.Add("transformToMove", &FarmScreenAnimal::transformToMove)
        .Add("animal", &FarmScreenAnimal::animal)
        .Add("speed", &FarmScreenAnimal::speed)
        .Add("isQuazo", &FarmScreenAnimal::isQuazo)
        .Add("isMoving", &FarmScreenAnimal::isMoving);
  }

  engine::Ref<engine::Transform> transformToMove;
  engine::Ref<Animal> animal;
  // World units a second.
  float speed = 1.0f;
  bool isQuazo = true;
  bool isMoving = false;

  // Walks `path` (`distance` long) at `speed`, then stands idle.
  void MoveToMinigame(const std::vector<engine::Vector3>& path, float distance);
  void OnPathCompleted();
  bool IsMoving() const { return isMoving; }
  void PlayAnimation(AnimalAnimationType animationType);

 protected:
  // The moved transform: the authored one, else this object's.
  engine::Transform* Moved() const;
  engine::TweenHandle walk;
};

}  // namespace farm
