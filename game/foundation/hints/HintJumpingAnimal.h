/*
 * Declares a hint that has to restore more than a tween: the animal's gesture and face as well.
 * Cancel and StopHintAnimation therefore both go through EndJump, and do nothing when no jump is
 * running.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/foundation/animation/AnimalGestures.h"
#include "game/foundation/hints/HintBaseObject.h"

namespace farm {

// An animal that hops and smiles at each showing, then settles back to idle.
class HintJumpingAnimal : public HintBaseObject {
  ENGINE_TYPE(HintJumpingAnimal, HintBaseObject)

 public:
  static constexpr float kDuration = 0.75f;
  static constexpr int kVibrato = 5;
  static constexpr float kElasticity = 0.0f;

  static void Reflect(engine::Fields<HintJumpingAnimal>& f) {
    f.Add("jumpingAnimal", &HintJumpingAnimal::jumpingAnimal).Add("bouncePower", &HintJumpingAnimal::bouncePower);
  }

  engine::Ref<AnimalGestures> jumpingAnimal;
  engine::Vector3 bouncePower{0, 1, 0};
  // Filled in Start from jumpingAnimal; a showing needs both references and plays nothing when
  // either is empty.
  engine::Ref<engine::Transform> animalTransform;
  engine::Tween animationTween;
  // Set once the tween is made, cleared at the top of EndJump.
  bool isPlaying = false;

  void Start() override;
  void Cancel() override {
    if (isPlaying) EndJump();
  }

 protected:
  void PlayHintAnimation() override;
  void StopHintAnimation() override {
    if (isPlaying) EndJump();
  }

 private:
  void EndJump();
};

}  // namespace farm
