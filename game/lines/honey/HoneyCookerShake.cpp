/*
 * Decides on every Update whether the cooker should shake, from the cooking picture, the import
 * storages and two flags. The loop itself is the base class's, and each round of it comes back to
 * this class's PlayHintAnimation.
 */
#include "game/lines/honey/HoneyCookerShake.h"

#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/tween/Tweens.h"

namespace farm {

void HoneyCookerShake::Play() {
  HoneyShake::Play();
  // Set after the base call, because HoneyShake::Play first calls the virtual Stop, which lands in
  // this class and clears the flag.
  isShaking = true;
}

void HoneyCookerShake::Stop() {
  HoneyShake::Stop();
  isShaking = false;
}

bool HoneyCookerShake::CookingShown() const {
  return honeyCooking && honeyCooking->GetSceneObject()->ActiveSelf();
}

bool HoneyCookerShake::GoodsWaiting() const {
  for (const auto& storage : importStorages) {
    if (storage && storage->ChildCount() > 0) return true;
  }
  return false;
}

void HoneyCookerShake::Update() {
  // The flag raised further down in one Update stops the shake here in the next.
  if (isShaking && isHoneyCookingShowed) {
    Stop();
    isHoneyCookingShowed = false;
    return;
  }
  if ((isShaking || !isHoneyCookingShowed) && CookingShown()) isHoneyCookingShowed = true;
  if (!isShaking && !CookingShown() && GoodsWaiting()) Play();
}

void HoneyCookerShake::PlayHintAnimation() {
  HoneyShake::PlayHintAnimation();
  engine::Transform* turned = RandomObject();
  if (!turned) return;
  const bool minus = engine::World::Current().GetRandom().Range(-100, 100) < 0;
  // With a shakePower of z 1, an object at z 10 turns to 9 or 11.
  const engine::Vector3 end = turned->LocalEulerAngles() + shakePower * (minus ? -1.0f : 1.0f);
  animationTween = engine::Tweens::LocalRotate(turned, end, _shakeDuration, engine::RotateMode::FastBeyond360);
}

}  // namespace farm
