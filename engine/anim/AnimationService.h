#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/loop/World.h"

namespace engine {

class Animation;
class Animator;
class ParticleSystem;
class PlayableDirector;
class VectorFrameAnimator;

// Advances every enabled clip player, state machine, particle system, cutscene
// and frame animator of a world once per frame, in the animation phase of the
// world clock. Components join while enabled; the order within a kind is the
// order in which they were enabled.
class AnimationService : public WorldService {
 public:
  AnimationService();
  ~AnimationService() override;

  // The current world's service (created on first use).
  static AnimationService& Get();
  // The current world's service if it exists; null otherwise (also while no world is alive).
  static AnimationService* Find();

  void Add(Animator* animator);
  void Add(Animation* animation);
  void Add(PlayableDirector* director);
  void Add(ParticleSystem* particles);
  void Add(VectorFrameAnimator* frames);
  void Remove(const Object* component);

  // One frame: `dt` scaled seconds, `unscaledDt` unscaled seconds.
  void Advance(double dt, double unscaledDt);

 private:
  static void AddTo(std::vector<ObjectHandle>& list, const Object* component);
  template <class T, class F>
  void ForEach(const std::vector<ObjectHandle>& list, F&& advance) const;

  World* world_ = nullptr;
  int hook_ = 0;
  std::vector<ObjectHandle> animators_;
  std::vector<ObjectHandle> animations_;
  std::vector<ObjectHandle> directors_;
  std::vector<ObjectHandle> particleSystems_;
  std::vector<ObjectHandle> frameAnimators_;
};

}  // namespace engine
