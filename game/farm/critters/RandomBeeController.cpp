/*
 * Flies a bee by tweening a separate follow object along a path while the ShakeBee routine copies
 * its position to the bee each frame, with a sine bob added. FlyToPath starts a flight, and its
 * end asks the manager for the next, so flights chain. FlyToHome breaks the chain: it kills the
 * flight, shakes the bee on the spot, and FlyHomeAfterShake then sends it to the first waypoint of
 * its current path. The bob and the shake both write the bee's position, so the bob is stopped
 * first.
 */
#include "game/farm/critters/RandomBeeController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/loop/Clock.h"
#include "engine/loop/World.h"
#include "engine/tween/Tweens.h"
#include "game/farm/critters/BeePath.h"
#include "game/farm/critters/RandomBeeManager.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"

namespace farm {

void RandomBeeController::Reflect(engine::Fields<RandomBeeController>& f) {
  f.Add("randomBeeManager", &RandomBeeController::randomBeeManager)
      .Add("beeAnimator", &RandomBeeController::beeAnimator)
      .Method("FlyToHome", &RandomBeeController::FlyToHome)
      .Method("StopShakeIEnumerator", &RandomBeeController::StopShakeIEnumerator);
}

// Created on first use and kept for later flights; a new one is made if the reference has gone
// empty.
engine::Transform* RandomBeeController::Follower() {
  if (!followTransform) followTransform = engine::SceneObject::Create("randomBee")->GetTransform();
  return followTransform.Get();
}

void RandomBeeController::StopShakeIEnumerator() {
  if (shakeIEnumerator) StopRoutine(shakeIEnumerator);
  shakeIEnumerator = {};
}

void RandomBeeController::Land() {
  // The bob follows a frame behind the follow object; a flight that ends lands the bee on it.
  StopShakeIEnumerator();
  if (engine::Transform* follower = followTransform.Get()) GetTransform()->SetPosition(follower->Position());
}

// Stops the old bob first, so two routines don't write the bee's position together.
// followTransform must be set by now, since ShakeBee gives up on an empty one.
void RandomBeeController::StartShake(float duration, float delay) {
  StopShakeIEnumerator();
  shakeIEnumerator = StartRoutine(ShakeBee(followTransform, duration, delay));
}

// Ignored while the bee is flying or going home, and for the null that RandomPath returns when
// there are no paths.
void RandomBeeController::FlyToPath(engine::PathAnimation* newPath) {
  if (isFlying || !newPath) return;
  path = newPath;
  isFlying = true;
  GetSceneObject()->SetActive(true);
  engine::Transform* follower = Follower();
  // Brings the follow object to the bee, so the tween sets out from there.
  follower->SetPosition(GetTransform()->Position());
  StartShake(newPath->duration, newPath->delay);
  soundID = MinigameSoundPlayer::Play("Bees");
  engine::Ref<RandomBeeController> self(this);
  BeePath::Fly(follower, newPath->waypoints, *newPath, newPath->duration).OnComplete([self] {
    if (!self) return;
    // Cleared before ContinueFly, which skips a bee that still counts as flying.
    self->isFlying = false;
    self->Land();
    MinigameSoundPlayer::Stop(self->soundID);
    if (RandomBeeManager* manager = self->randomBeeManager.Get()) manager->ContinueFly(self.Get());
  });
}

void RandomBeeController::FlyToHome() {
  // A bee that has never flown has no path, so no home to go to.
  engine::PathAnimation* current = path.Get();
  if (isFlyingToHome || !current || current->waypoints.empty()) return;
  // Set here as well because a landed bee can be called home too; the manager then gives it no new
  // path on the way.
  isFlying = true;
  isFlyingToHome = true;
  StopShakeIEnumerator();
  engine::Transform* follower = Follower();
  // The old flight has to end before the follow object is moved, or its tween would go on moving
  // it.
  engine::Tweens::Kill(follower);
  follower->SetPosition(GetTransform()->Position());
  const engine::Vector3 home = current->waypoints.front();
  // Two units a second, but at least 2 seconds: 10 units take 5 seconds, while 3 units take 2
  // instead of 1.5.
  const float duration = std::max((home - GetTransform()->Position()).Magnitude() / 2.0f, 2.0f);
  if (BeeAnimator* animator = beeAnimator.Get()) animator->Play(1);
  MinigameSoundPlayer::Stop(soundID);
  MinigameSoundPlayer::Play("BeesAngry");
  engine::Ref<RandomBeeController> self(this);
  engine::Tweens::ShakePosition(GetTransform(), 1.0f, 1.0f, 10, 90.0f).OnComplete([self, duration] {
    if (self) self->FlyHomeAfterShake(duration);
  });
}

void RandomBeeController::FlyHomeAfterShake(float duration) {
  engine::PathAnimation* current = path.Get();
  if (!current) return;
  soundID = MinigameSoundPlayer::Play("Bees");
  if (BeeAnimator* animator = beeAnimator.Get()) animator->Play(0);
  StartShake(duration, current->delay);
  const engine::Vector3 from = GetTransform()->Position();
  const engine::Vector3 home = current->waypoints.front();
  // The middle point has home's x and z at a height of 5, so the bee comes down to a home that
  // lies lower.
  const std::vector<engine::Vector3> way = {from, {home.x, 5.0f, home.z}, home};
  engine::Ref<RandomBeeController> self(this);
  engine::Tweens::Path(Follower(), way, duration, current->pathType, current->pathMode, current->pathResolution)
      .SetEase(current->easeType)
      .SetEase(current->easeCurve)
      .OnComplete([self] {
        if (!self) return;
        self->isFlyingToHome = false;
        self->isFlying = false;
        // Without a path FlyToHome does nothing until the next FlyToPath. ContinueFly isn't called
        // here, so the bee rests until FlyBee picks it.
        self->path = {};
        self->Land();
        MinigameSoundPlayer::Stop(self->soundID);
      });
}

engine::Routine RandomBeeController::ShakeBee(engine::Ref<engine::Transform> follower, float duration, float delay) {
  co_await engine::Seconds(delay);
  const float start = engine::Time::time();
  // The random phase keeps bees that fly at the same time from bobbing in step.
  const float phase = engine::World::Current().GetRandom().Range(0.0f, 100.0f);
  float lastX = follower ? follower->Position().x : 0.0f;
  engine::Vector3 facing = GetTransform()->LocalScale();
  facing.x = std::fabs(facing.x);
  GetTransform()->SetLocalScale(facing);
  while (true) {
    engine::Transform* f = follower.Get();
    if (!f) co_return;
    const float now = engine::Time::time();
    const float t = now - start;
    if (t > duration) {
      GetTransform()->SetPosition(f->Position());
      co_return;
    }
    // Facing follows the way the follow object moves; standing still keeps the last facing.
    const float x = f->Position().x;
    engine::Vector3 scale = GetTransform()->LocalScale();
    // A positive x scale looks toward -x here, so moving toward +x needs a negative one.
    if (x > lastX) scale.x = -std::fabs(scale.x);
    if (x < lastX) scale.x = std::fabs(scale.x);
    GetTransform()->SetLocalScale(scale);
    lastX = x;
    // The bob swings up to 0.4 units and fades in over the first second and out over the last.
    // With a duration of 5, the limit is 0.2 at t = 0.5 and 0.1 at t = 4.75.
    const float offset = std::min(std::max(duration - t, 0.0f), 1.0f) * std::min(t, 1.0f) *
                         std::sin((now + phase) * 10.0f) * 0.4f;
    GetTransform()->SetPosition(f->Position() + engine::Vector3(0, offset, 0));
    co_await engine::NextFrame();
  }
}

}  // namespace farm
