/*
 * Runs one animation pass per frame over five lists of players. The constructor hooks the pass
 * into the world's frame, and Advance walks the lists kind by kind. The lists hold handles and not
 * pointers, so a destroyed player is found missing when its handle is resolved.
 */
#include "engine/anim/AnimationService.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/VectorFrameAnimator.h"

namespace engine {

AnimationService::AnimationService() : world_(&World::Current()) {
  hook_ = world_->AddFrameHook(FrameHook::Animation, [this] {
    const Clock& clock = world_->GetClock();
    Advance(clock.deltaTime, clock.unscaledDeltaTime);
  });
}

// The hook's lambda captures this, so it must be gone before the service is.
AnimationService::~AnimationService() { world_->RemoveFrameHook(hook_); }

AnimationService& AnimationService::Get() { return World::Current().Service<AnimationService>(); }

AnimationService* AnimationService::Find() {
  World* world = World::TryCurrent();
  return world ? world->FindService<AnimationService>() : nullptr;
}

void AnimationService::Add(Animator* animator) { AddTo(animators_, animator); }
void AnimationService::Add(Animation* animation) { AddTo(animations_, animation); }
void AnimationService::Add(PlayableDirector* director) { AddTo(directors_, director); }
void AnimationService::Add(ParticleSystem* particles) { AddTo(particleSystems_, particles); }
void AnimationService::Add(VectorFrameAnimator* frames) { AddTo(frameAnimators_, frames); }

// Adding twice has no effect. A player that is removed and added again goes to the end of its
// list.
void AnimationService::AddTo(std::vector<ObjectHandle>& list, const Object* component) {
  if (!component) return;
  const ObjectHandle handle = component->Handle();
  if (std::find(list.begin(), list.end(), handle) == list.end()) list.push_back(handle);
}

// Takes any Object, so all five lists are searched; a component in none of them changes nothing.
void AnimationService::Remove(const Object* component) {
  if (!component) return;
  const ObjectHandle handle = component->Handle();
  for (auto* list : {&animators_, &animations_, &directors_, &particleSystems_, &frameAnimators_}) {
    list->erase(std::remove(list->begin(), list->end(), handle), list->end());
  }
}

template <class T, class F>
void AnimationService::ForEach(const std::vector<ObjectHandle>& list, F&& advance) const {
  // A snapshot: handlers called from here may enable, disable or destroy players.
  const std::vector<ObjectHandle> snapshot = list;
  for (ObjectHandle handle : snapshot) {
    auto* component = dynamic_cast<T*>(Object::Resolve(handle));
    // Checked at the moment of each call, because an earlier player's handler may have disabled
    // this one after the snapshot was taken.
    if (!component || !component->IsActiveAndEnabled()) continue;
    world_->Guard(component, "animation", [&] { advance(*component); });
  }
}

// Each list is copied only when its turn comes. A particle system added by an animator's handler
// therefore still advances in this frame, while an animator added by a particle system waits for
// the next.
void AnimationService::Advance(double dt, double unscaledDt) {
  ForEach<Animator>(animators_, [&](Animator& a) { a.Advance(dt, unscaledDt); });
  ForEach<Animation>(animations_, [&](Animation& a) { a.Advance(dt); });
  ForEach<PlayableDirector>(directors_, [&](PlayableDirector& d) { d.Advance(dt, unscaledDt); });
  ForEach<ParticleSystem>(particleSystems_, [&](ParticleSystem& p) { p.Advance(dt, unscaledDt); });
  ForEach<VectorFrameAnimator>(frameAnimators_, [&](VectorFrameAnimator& f) { f.Refresh(); });
}

}  // namespace engine
