#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/farm/characters/Animal.h"
#include "game/foundation/animation/AnimalAnimationType.h"

namespace farm {

// A character walking the map's grid paths at a fixed speed: the title character or the builder.
class MapScreenAnimal : public engine::Component {
  ENGINE_TYPE(MapScreenAnimal, engine::Component)

 public:
  static void Reflect(engine::Fields<MapScreenAnimal>& f) {
    f.Add("transformToMove", &MapScreenAnimal::transformToMove)
        .Add("animal", &MapScreenAnimal::animal)
        .Add("speed", &MapScreenAnimal::speed)
        .Add("isQuazo", &MapScreenAnimal::isQuazo)
        .Add("isMoving", &MapScreenAnimal::isMoving);
  }

  engine::Ref<engine::Transform> transformToMove;
  engine::Ref<Animal> animal;
  // World units a second.
  float speed = 1.0f;
  engine::Tween tween;
  bool isQuazo = true;
  bool isMoving = false;

  static constexpr float moveOutDelay = 1.0f;

  // Walks `path` (world points, `distance` long) and then runs `done`. A walk of no length puts the
  // walker at the path's last point and ends at once.
  void MoveToMinigame(const std::vector<engine::Vector3>& path, float distance, std::function<void()> done = {});
  // Cheers, then walks off after a second; it never ends, so the walker counts as moving from now on.
  void MoveOut(const std::vector<engine::Vector3>& path, float distance);
  void PlayAnimation(AnimalAnimationType animationType);
  bool IsMoving() const { return isMoving; }
  void OnPathCompleted();

  void Start() override;

 private:
  void StopWalking();
  float WalkTime(float distance) const;
  // Faces the way it walks: a positive x scale looks toward +x.
  void FaceWalkingDirection();

  std::function<void()> onArrived;
  float lastX = 0.0f;
};

}  // namespace farm
