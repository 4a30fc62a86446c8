/*
 * Remembers the authored pose, hides the object at zero scale, and later tweens it back. The
 * rotation tween is the longer one, so its end reports completion.
 */
#include "game/foundation/animation/PoppingUpRotation.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace farm {

// Has to run before Hide, which overwrites both values.
void PoppingUpRotation::StoreBase() {
  baseRotation = GetTransform()->LocalEulerAngles();
  baseScale = GetTransform()->LocalScale();
}

void PoppingUpRotation::Hide() {
  GetTransform()->SetLocalEulerAngles(startingRotation);
  GetTransform()->SetLocalScale(engine::Vector3::Zero());
}

void PoppingUpRotation::Awake() { StoreBase(); }

void PoppingUpRotation::Start() { Hide(); }

void PoppingUpRotation::StartPoppingUp() {
  engine::Ref<PoppingUpRotation> self(this);
  // With a time of 1 the object is full size after 0.2 seconds and spends the rest bouncing.
  engine::Tweens::Scale(GetTransform(), baseScale, poppingUpTime / 5.0f);
  engine::Tweens::LocalRotate(GetTransform(), baseRotation, poppingUpTime, engine::RotateMode::Fast)
      .SetEase(engine::Ease::OutBounce)
      .OnComplete([self] {
        if (self) self->PoppingUpComplete();
      });
}

void PoppingUpRotation::PoppingUpComplete() {
  // Sets the exact pose before the event, so listeners find the object at rest.
  GetTransform()->SetLocalScale(baseScale);
  GetTransform()->SetLocalEulerAngles(baseRotation);
  PoppingUpBase::PoppingUpComplete();
}

}  // namespace farm
