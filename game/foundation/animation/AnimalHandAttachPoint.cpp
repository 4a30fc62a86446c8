#include "game/foundation/animation/AnimalHandAttachPoint.h"

#include "engine/tween/Tweens.h"

namespace farm {

void AnimalHandAttachPoint::Attach(engine::Transform* view, float duration) {
  if (!view) return;
  attachedObject = engine::Ref<engine::Transform>(view);
  view->SetParent(GetTransform(), true);
  engine::Tweens::LocalMove(view, engine::Vector3::Zero(), duration);
  engine::Tweens::LocalRotate(view, engine::Vector3::Zero(), duration);
  engine::Ref<AnimalHandAttachPoint> self(this);
  engine::Tweens::Scale(view, 1.0f, duration).OnComplete([self] {
    if (self) self->OnAttached.Raise();
  });
}

engine::Transform* AnimalHandAttachPoint::Detach() {
  engine::Transform* view = attachedObject.Get();
  attachedObject = {};
  return view;
}

}  // namespace farm
