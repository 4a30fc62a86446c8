#pragma once
#include "engine/anim/VectorFrameAnimator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/foundation/effects/EffectController.h"
#include "game/foundation/machines/DragOnPlane.h"
#include "game/foundation/machines/TriggerChecker.h"

namespace farm {

// A sugar package the child drags over a jar: while it is above the jar, sugar pours in. The
// package goes home when let go.
class SugarMinigame : public engine::Component {
  ENGINE_TYPE(SugarMinigame, engine::Component)

 public:
  static constexpr float kReturnTime = 0.4f;

  static void Reflect(engine::Fields<SugarMinigame>& f) {
    f.Add("draggingObj", &SugarMinigame::draggingObj)
        .Add("triggerChecker", &SugarMinigame::triggerChecker)
        .Add("sugarJar", &SugarMinigame::sugarJar)
        .Add("sugarParticle", &SugarMinigame::sugarParticle);
  }

  engine::Ref<DragOnPlane> draggingObj;
  engine::Ref<TriggerChecker> triggerChecker;
  // Frame 0 without sugar, frame 1 with.
  engine::Ref<engine::VectorFrameAnimator> sugarJar;
  engine::Ref<EffectController> sugarParticle;
  engine::Ref<engine::Transform> draggingTransform;
  engine::Ref<engine::Collider> draggingCollider;
  engine::Vector3 draggingObjStartPos;
  int sugarSoundId = -1;

  void Start() override;
  void OnDestroy() override;

  void EnableSugarJar();
  void DisableSugarJar();
  void OnDragStopped();

  bool IsBehaviour() const override { return true; }
};

}  // namespace farm
