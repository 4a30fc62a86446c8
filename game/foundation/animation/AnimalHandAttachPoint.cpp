/*
 * Puts a good into the hand and lets it go: Attach stores the reference and starts three tweens of
 * equal length, Detach only clears the reference.
 */
#include "game/foundation/animation/AnimalHandAttachPoint.h"

#include "engine/tween/Tweens.h"

namespace farm {

void AnimalHandAttachPoint::Attach(GoodVisualizer* view, float duration) {
  if (!view) return;
  objectInHand = engine::Ref<GoodVisualizer>(view);
  engine::Transform* held = view->GetTransform();
  // The parent must change first, because the tweens below work in local space and their zero then
  // means the hand.
  held->SetParent(GetTransform(), true);
  engine::Tweens::LocalMove(held, engine::Vector3::Zero(), duration);
  engine::Tweens::LocalRotate(held, engine::Vector3::Zero(), duration);
  engine::Ref<AnimalHandAttachPoint> self(this);
  // One callback is enough for all three tweens since they share a duration.
  engine::Tweens::Scale(held, 1.0f, duration).OnComplete([self] {
    if (self) self->OnAttached.Raise();
  });
}

// The good keeps its parent and its running tweens; placing it elsewhere is up to the caller.
GoodVisualizer* AnimalHandAttachPoint::Detach() {
  GoodVisualizer* held = objectInHand.Get();
  objectInHand = {};
  return held;
}

}  // namespace farm
