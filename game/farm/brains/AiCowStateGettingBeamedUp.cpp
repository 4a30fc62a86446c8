#include "game/farm/brains/AiCowStateGettingBeamedUp.h"

#include "engine/tween/Tweens.h"

namespace farm {

void AiCowStateGettingBeamedUp::Initialize(engine::SceneObject* brain) {
  AiCowState::Initialize(brain);
  cowTransform = engine::Ref<engine::Transform>(brain->GetTransform());
}

void AiCowStateGettingBeamedUp::Start() {
  AiCowState::Start();
  if (!cowTransform) return;
  engine::Tweens::LocalMoveY(cowTransform.Get(), 2.1f, 2.0f).SetEase(engine::Ease::InSine).OnComplete([this] {
    SwitchClip(CowAnimationStates::Standing);
  });
}

void AiCowStateGettingBeamedUp::Complete(bool wasCanceled) {
  if (engine::Transform* transform = cowTransform.Get()) {
    engine::Tweens::Kill(transform);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::LocalMoveY(transform, 0.0f, 0.5f).SetEase(engine::Ease::InSine))
        .Insert(0.4f, engine::Tweens::PunchScale(transform, {0.0f, -0.2f, 0.0f}, 0.5f, 5, 0.3f))
        .SetTarget(transform);
  }
  AiCowState::Complete(wasCanceled);
}

}  // namespace farm
