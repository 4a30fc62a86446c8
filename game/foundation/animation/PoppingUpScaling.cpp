/*
 * Stores the authored scale, hides the object, then tweens it back and reports when the tween
 * ends.
 */
#include "game/foundation/animation/PoppingUpScaling.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace farm {

// Read here because Start sets the scale to zero, after which the authored value would be lost.
void PoppingUpScaling::Awake() { baseScale = GetTransform()->LocalScale(); }

void PoppingUpScaling::Start() { GetTransform()->SetLocalScale(engine::Vector3::Zero()); }

void PoppingUpScaling::StartPoppingUp() {
  engine::Ref<PoppingUpScaling> self(this);
  engine::Tweens::Scale(GetTransform(), baseScale, poppingUpTime).SetEase(engine::Ease::OutBounce).OnComplete([self] {
    if (self) self->PoppingUpComplete();
  });
}

void PoppingUpScaling::PoppingUpComplete() {
  // Restores the exact scale before listeners hear of the completion.
  GetTransform()->SetLocalScale(baseScale);
  PoppingUpBase::PoppingUpComplete();
}

}  // namespace farm
