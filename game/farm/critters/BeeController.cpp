/*
 * Flies a bee by letting an unseen follower object travel the path while the ShakeBee routine
 * copies its position to the bee and adds a bobbing motion. FlyToFlower starts the outward leg,
 * its completion calls FlyBack, and FinishFlight hides the bee after the return. isFlying spans
 * the whole trip, and isTaping suspends the copying while a tapped bee shakes. Each leg gets a
 * follower of its own, which ShakeBee destroys at the end.
 */
#include "game/farm/critters/BeeController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/Clock.h"
#include "engine/loop/World.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"

namespace farm {

engine::Transform* BeeController::NewFollower() {
  auto* follower = engine::SceneObject::Create("beePath");
  // The follower starts where the bee is, so the bee doesn't jump when it begins to copy the
  // position.
  follower->GetTransform()->SetPosition(GetTransform()->Position());
  followTransform = follower->GetTransform();
  return follower->GetTransform();
}

void BeeController::FlyToFlower(BeePath* path) {
  if (isFlying || !path || !path->path) return;
  isFlying = true;
  beePath = path;
  GetSceneObject()->SetActive(true);
  engine::PathAnimation* out = path->path.Get();
  engine::Transform* follower = NewFollower();
  StartRoutine(ShakeBee(follower, out->duration, out->delay));
  const int sound = MinigameSoundPlayer::Play("Bees");
  engine::Ref<BeeController> self(this);
  BeePath::Fly(follower, out->waypoints, *out, out->duration).OnComplete([self, sound] {
    if (!self) return;
    // FlyBack starts a sound of its own before this leg's is stopped; stopping by the saved handle
    // leaves the new one playing.
    self->FlyBack();
    MinigameSoundPlayer::Stop(sound);
  });
}

void BeeController::FlyBack() {
  engine::Ref<BeeController> self(this);
  if (engine::TweenAnimation* drop = beeHoneyTween.Get()) {
    drop->GetSceneObject()->SetActive(true);
    // The listener is added before Play, so that it is in place whenever the drop completes.
    drop->onComplete.Add([self] {
      if (self) self->OnHoneyShown();
    });
    drop->Play();
  }
  PlayScaleAnimation(flipToBack.Get(), nullptr);
  BeePath* path = beePath.Get();
  engine::PathAnimation* back = path ? path->pathBack.Get() : nullptr;
  if (!back) {
    FinishFlight();
    return;
  }
  engine::Transform* follower = NewFollower();
  StartRoutine(ShakeBee(follower, back->duration, back->delay));
  const int sound = MinigameSoundPlayer::Play("Bees");
  // The return path's waypoints are stored from the hive end outward, so they are flown from last
  // to first.
  std::vector<engine::Vector3> home(back->waypoints.rbegin(), back->waypoints.rend());
  BeePath::Fly(follower, home, *back, back->duration).OnComplete([self, sound] {
    if (!self) return;
    self->FinishFlight();
    MinigameSoundPlayer::Stop(sound);
  });
}

// Each FlyBack adds a listener to the same drop. Were they not cleared here, the second flight
// would send Finish twice.
void BeeController::OnHoneyShown() {
  // Only the listeners added here go: the calls the scene binds to the drop stay.
  if (engine::TweenAnimation* drop = beeHoneyTween.Get()) drop->onComplete.Clear();
  BeePath* path = beePath.Get();
  BaseInput* input = path ? path->honeyFlowerInput.Get() : nullptr;
  if (input && !input->ReceiveMessage("Finish")) {
    engine::Log::Warning("BeeController: " + input->GetTypeInfo().Name() + " cannot Finish");
  }
}

void BeeController::FinishFlight() {
  // With no follower to pause, TapBee ignores taps from here on.
  followTransform = {};
  if (engine::TweenAnimation* drop = beeHoneyTween.Get()) {
    drop->Rewind();
    drop->GetSceneObject()->SetActive(false);
  }
  engine::Ref<BeeController> self(this);
  PlayScaleAnimation(flipToNormal.Get(), [self] {
    if (!self) return;
    // The bee counts as flying until the closing scale is done, so it can't be given a new flower
    // while still shrinking out of its last trip. Without a flipToNormal animation this runs at
    // once.
    self->isFlying = false;
    self->GetSceneObject()->SetActive(false);
  });
}

// Uses the animation as a set of values for a new tween on the bee and doesn't play the animation
// itself. That is why its completion listeners and bound calls are raised by hand, before the then
// callback.
void BeeController::PlayScaleAnimation(engine::TweenAnimation* animation, std::function<void()> then) {
  if (!animation) {
    if (then) then();
    return;
  }
  engine::Ref<engine::TweenAnimation> source(animation);
  engine::Tweens::Scale(GetTransform(), animation->endValueV3, animation->duration)
      .SetDelay(animation->delay)
      .SetEase(animation->easeType)
      .SetEase(animation->easeCurve)
      .OnComplete([source, then] {
        if (engine::TweenAnimation* a = source.Get()) {
          a->onComplete.Raise();
          for (const engine::TweenCall& call : a->onCompleteCalls) call.Invoke();
        }
        if (then) then();
      });
}

void BeeController::TapBee() {
  engine::Transform* follower = followTransform.Get();
  if (!follower || isTaping) return;
  isTaping = true;
  // Pausing the follower holds the place on the path, while the shake below moves the bee itself.
  // ShakeBee leaves the bee's position alone as long as isTaping is set, so the two don't
  // overwrite each other.
  engine::Tweens::Pause(follower);
  if (BeeAnimator* animator = beeAnimator.Get()) animator->Play(1);
  MinigameSoundPlayer::Play("BeesAngry");
  engine::Ref<BeeController> self(this);
  // Held as a Ref because the follower may be gone by the time the shake ends.
  engine::Ref<engine::Transform> motion(follower);
  engine::Tweens::ShakePosition(GetTransform(), 1.0f, 1.0f, 10, 90.0f).OnComplete([self, motion] {
    if (!self) return;
    if (BeeAnimator* animator = self->beeAnimator.Get()) animator->Play(0);
    if (engine::Transform* m = motion.Get()) engine::Tweens::Play(m);
    self->isTaping = false;
  });
}

engine::Routine BeeController::ShakeBee(engine::Ref<engine::Transform> follower, float duration, float delay) {
  co_await engine::Seconds(delay);
  float start = engine::Time::time();
  // A random phase keeps bees that fly together from bobbing in step.
  const float phase = engine::World::Current().GetRandom().Range(0.0f, 100.0f);
  while (true) {
    engine::Transform* f = follower.Get();
    if (!f) co_return;
    if (isTaping) {
      // The shake holds the bee and its clock alike.
      start += engine::Time::deltaTime();
      co_await engine::NextFrame();
      continue;
    }
    const float now = engine::Time::time();
    const float t = now - start;
    if (t > duration) {
      // Time is up: the bee is put exactly on the follower, and tweens still running on the
      // follower are completed before it is destroyed. f is this leg's own follower, so one
      // already made for the next leg is not touched.
      GetTransform()->SetPosition(f->Position());
      engine::Tweens::Complete(f);
      engine::Object::Destroy(f->GetSceneObject());
      co_return;
    }
    // The bob fades in over the first second and out over the last, so the bee leaves and arrives
    // on the path itself. With a duration of 3 its height is at most 0.2 at t = 0.5, 0.4 at t =
    // 1.5 and 0.1 at t = 2.75.
    const float offset = std::min(std::max(duration - t, 0.0f), 1.0f) * std::min(t, 1.0f) *
                         std::sin((now + phase) * 10.0f) * 0.4f;
    GetTransform()->SetPosition(f->Position() + engine::Vector3(0, offset, 0));
    co_await engine::NextFrame();
  }
}

}  // namespace farm
