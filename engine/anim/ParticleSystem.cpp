/*
 * Simulates particles as two parallel arrays of age and lifetime, with no positions. Each step
 * first ages the living particles, then walks through the start delay and the emission cycles to
 * add new ones. Play, Stop, Pause and Clear reach child systems through Targets. The playing,
 * paused and emitting flags decide what a step does; a stopped system may still have particles to
 * age.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationService.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// A cycle shorter than this would let one frame loop without end.
constexpr double kMinDuration = 0.05;
constexpr int kMaxCyclesPerStep = 10000;

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
  std::vector<ParticleSystem*> targets{this};
  if (!withChildren || !GetSceneObject()) return targets;
  for (ParticleSystem* child : GetSceneObject()->GetComponentsInChildren<ParticleSystem>()) {
    if (child != this) targets.push_back(child);
  }
  return targets;
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* system : Targets(withChildren)) system->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (ParticleSystem* system : Targets(withChildren)) system->StopSelf(behavior);
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* system : Targets(withChildren)) {
    // A stopped system is not marked as paused, or a later Play would resume it instead of
    // starting it.
    if (!system->playing_) continue;
    system->playing_ = false;
    system->paused_ = true;
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* system : Targets(withChildren)) {
    system->ages_.clear();
    system->lifetimes_.clear();
  }
}

void ParticleSystem::Emit(int count) { Spawn(count, 0); }

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (!ages_.empty() || emitting_) return true;
  if (!withChildren || !GetSceneObject()) return false;
  for (ParticleSystem* child : GetSceneObject()->GetComponentsInChildren<ParticleSystem>()) {
    if (child != this && child->IsAlive(false)) return true;
  }
  return false;
}

void ParticleSystem::PlaySelf() {
  if (paused_) {
    paused_ = false;
    playing_ = true;
    return;
  }
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0;
  delayLeft_ = std::max(0.0f, main.startDelay);
  pendingEmission_ = 0;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
  // Advance does not test `playing_` before ageing, so particles left by StopEmitting still grow
  // old and die.
  playing_ = false;
  paused_ = false;
  emitting_ = false;
  time_ = 0;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
    ages_.clear();
    lifetimes_.clear();
  }
}

void ParticleSystem::Advance(double dt, double unscaledDt) {
  if (paused_) return;
  const double step = (main.useUnscaledTime ? unscaledDt : dt) * main.simulationSpeed;
  if (!(step > 0)) return;
  // Ageing comes before emission because newborns already get their age within this step; the
  // other order would count it twice.
  AgeParticles(step);
  if (playing_ && emitting_) EmitOver(step);
  // A system that has finished emitting stops once its last particle is gone.
  if (playing_ && !emitting_ && ages_.empty()) playing_ = false;
}

void ParticleSystem::AgeParticles(double step) {
  size_t kept = 0;
  for (size_t i = 0; i < ages_.size(); ++i) {
    const double age = ages_[i] + step;
    if (age >= lifetimes_[i]) continue;
    ages_[kept] = age;
    lifetimes_[kept] = lifetimes_[i];
    ++kept;
  }
  ages_.resize(kept);
  lifetimes_.resize(kept);
}

void ParticleSystem::EmitOver(double step) {
  double window = step;
  // A delay of 0.3 in a step of 0.5 leaves a window of 0.2 to emit in.
  if (delayLeft_ > 0) {
    const double waited = std::min(delayLeft_, window);
    delayLeft_ -= waited;
    window -= waited;
    if (window <= 0) return;
  }
  const double duration = std::max<double>(main.duration, kMinDuration);
  double cursor = 0;  // seconds of the window already covered
  for (int cycles = 0; cursor < window && emitting_ && cycles < kMaxCyclesPerStep; ++cycles) {
    const double spanEnd = std::min(time_ + (window - cursor), duration);
    const double span = spanEnd - time_;
    if (emission.enabled) {
      // Each newborn has aged by the part of the window after its birth.
      for (const Burst& burst : emission.bursts) {
        // The span is open at its end, so a burst on the border of two steps fires once, and one
        // at or past the duration never does.
        if (burst.time >= time_ && burst.time < spanEnd) Spawn(burst.count, window - (cursor + burst.time - time_));
      }
      const double rate = emission.rateOverTime;
      if (rate > 0) {
        const double before = pendingEmission_;
        // With 0.5 owed, a rate of 10 and a span of 0.25, 3 are due, born 0.05, 0.15 and 0.25
        // seconds into the span; nothing is carried over.
        const double owed = before + rate * span;
        const int born = static_cast<int>(std::floor(owed));
        for (int j = 1; j <= born; ++j) Spawn(1, window - (cursor + (j - before) / rate));
        pendingEmission_ = owed - born;
      }
    }
    cursor += span;
    time_ = spanEnd;
    if (time_ < duration) break;
    if (main.loop) {
      time_ = 0;
    } else {
      // Playing goes on after this, until Advance finds no particle left.
      emitting_ = false;
    }
  }
}

void ParticleSystem::Spawn(int count, double age) {
  const double lifetime = main.startLifetime;
  for (int i = 0; i < count; ++i) {
    // At the cap the rest of the count is dropped, not kept for later.
    if (static_cast<int>(ages_.size()) >= main.maxParticles) return;
    // Born and dead within the same step: it never enters the arrays.
    if (age >= lifetime) continue;
    ages_.push_back(std::max(0.0, age));
    lifetimes_.push_back(lifetime);
  }
}

void ParticleSystem::OnEnable() {
  AnimationService::Get().Add(this);
  if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  if (AnimationService* service = AnimationService::Find()) service->Remove(this);
  // This also resets the paused flag, so enabling again with playOnAwake starts afresh rather than
  // resuming.
  StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace engine
