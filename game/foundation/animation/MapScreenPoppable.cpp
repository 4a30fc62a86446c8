/*
 * Replaces the base pop-up with a tilt and growth for each renderer, and a timer of the same
 * length marks the end. Once up, ShowFeedback shakes the renderers together, with one event before
 * and one after.
 */
#include "game/foundation/animation/MapScreenPoppable.h"

#include "engine/tween/Tweens.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

void MapScreenPoppable::PopUp(float popTime) {
  if (isUp) return;
  for (size_t i = 0; i < renderers.size(); ++i) {
    engine::Transform* renderer = renderers[i].Get();
    if (!renderer) continue;
    // The stored scales were taken on Awake, so a renderer added to the list later has none and
    // grows to 1.
    const engine::Vector3 scale = i < defaultRendererScales.size() ? defaultRendererScales[i] : engine::Vector3::One();
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::LocalRotate(renderer, engine::Vector3(upRotation, 0.0f, 0.0f), popTime)
                    .SetEase(engine::Ease::Linear))
        .Join(engine::Tweens::Scale(renderer, scale, popTime).SetEase(engine::Ease::Linear))
        .SetTarget(renderer);
  }
  engine::Ref<MapScreenPoppable> self(this);
  Helper::Invoke(this, [self] {
    if (self) self->OnPopUpComplete();
  }, popTime);
}

void MapScreenPoppable::OnPopUpComplete() {
  // Handlers run before the flag is set and still read isUp as false.
  OnPoppedUpFinished.Raise();
  isUp = true;
}

void MapScreenPoppable::ShowFeedback() {
  // A tap during a shake is dropped, so two shakes never work on the same scales at once.
  if (!isUp || shake.IsPlaying()) return;
  OnFeedback.Raise();
  // The default strength gives (0.3, 0.3, 0), which leaves the Z scale alone.
  const engine::Vector3 strength = engine::Vector3(1.0f, 1.0f, 0.0f) * shakeStrength;
  shake = engine::Tweens::NewSequence();
  for (auto& renderer : renderers) {
    if (!renderer) continue;
    shake.Join(engine::Tweens::ShakeScale(renderer.Get(), shakeTime, strength, vibrato, static_cast<float>(randomness)));
  }
  engine::Ref<MapScreenPoppable> self(this);
  shake.SetTarget(GetSceneObject()).OnComplete([self] {
    if (self) self->OnFinishedFeedback.Raise();
  });
}

}  // namespace farm
