/*
 * Runs the squeeze as two chained scale tweens, with isPlaying turning away new calls until the
 * second ends.
 */
#include "game/lines/honey/HoneyJamComb.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace farm {

void HoneyJamComb::Awake() { defaultScale = GetTransform()->LocalScale(); }

void HoneyJamComb::Play() {
  if (isPlaying) return;
  isPlaying = true;
  engine::Transform* t = GetTransform();
  const engine::Vector3 current = t->LocalScale();
  engine::Ref<HoneyJamComb> self(this);
  engine::Tweens::Scale(t, {current.x, 0.0f, current.z}, duration).OnComplete([self] {
    if (!self) return;
    // newScale is read only now, so a SetScale during the squash still counts: after
    // SetScale(0.25) the comb returns to 0.75 of defaultScale.
    engine::Tweens::Scale(self->GetTransform(), self->defaultScale * self->newScale, self->duration).OnComplete([self] {
      if (self) self->isPlaying = false;
    });
  });
}

void HoneyJamComb::Reset() {
  // Killed first, or a running tween would overwrite the restored scale.
  engine::Tweens::Kill(GetTransform());
  GetTransform()->SetLocalScale(defaultScale);
  newScale = 1.0f;
  isPlaying = false;
}

}  // namespace farm
