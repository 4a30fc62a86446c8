#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

// A particle emitter reduced to what the game observes: whether it plays,
// emits and is alive, and how many particles live. Particles are born from the
// emission rate and bursts while the system emits (for `duration` seconds, or
// cycle after cycle when looping) and die `startLifetime` seconds later.
class ParticleSystem : public Component {
  ENGINE_TYPE(ParticleSystem, Component)
 public:
  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    Color startColor = Color::White();
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    int maxParticles = 1000;

    static void Reflect(Fields<MainModule>& f) {
      f.Add("duration", &MainModule::duration)
          .Add("loop", &MainModule::loop)
          .Add("startDelay", &MainModule::startDelay)
          .Add("startLifetime", &MainModule::startLifetime)
          .Add("startColor", &MainModule::startColor)
          .Add("simulationSpeed", &MainModule::simulationSpeed)
          .Add("useUnscaledTime", &MainModule::useUnscaledTime)
          .Add("playOnAwake", &MainModule::playOnAwake)
          .Add("maxParticles", &MainModule::maxParticles);
    }
  };
  struct Burst {
    float time = 0.0f;  // seconds into each cycle
    int count = 1;

    static void Reflect(Fields<Burst>& f) { f.Add("time", &Burst::time).Add("count", &Burst::count); }
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<Burst> bursts;

    static void Reflect(Fields<EmissionModule>& f) {
      f.Add("enabled", &EmissionModule::enabled)
          .Add("rateOverTime", &EmissionModule::rateOverTime)
          .Add("bursts", &EmissionModule::bursts);
    }
  };

  MainModule main;
  EmissionModule emission;

  static void Reflect(Fields<ParticleSystem>& f) {
    f.Add("main", &ParticleSystem::main).Add("emission", &ParticleSystem::emission).Method("Play", &ParticleSystem::PlayAll)
        .Method("Stop", &ParticleSystem::StopAll);
  }

  // `withChildren` also covers the particle systems of active descendants.
  // Play resumes a paused system, starts a stopped one and leaves a playing one alone.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Adds `count` particles at once, playing or not.
  void Emit(int count);

  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return playing_ && emitting_; }
  bool IsPaused() const { return paused_; }
  bool IsStopped() const { return !playing_ && !paused_; }
  // Live particles, or particles still to come.
  bool IsAlive(bool withChildren = true) const;
  int ParticleCount() const { return static_cast<int>(ages_.size()); }
  // Seconds into the current cycle.
  float Time() const { return static_cast<float>(time_); }

  // One frame; called by the animation service.
  void Advance(double dt, double unscaledDt);

  void OnEnable() override;
  void OnDisable() override;
  bool IsBehaviour() const override { return false; }

 private:
  void PlayAll() { Play(true); }
  void StopAll() { Stop(true); }
  std::vector<ParticleSystem*> Targets(bool withChildren);
  void PlaySelf();
  void StopSelf(ParticleSystemStopBehavior behavior);
  void AgeParticles(double step);
  void EmitOver(double step);
  void Spawn(int count, double age);

  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  double time_ = 0;           // within the current cycle
  double delayLeft_ = 0;
  double pendingEmission_ = 0;  // fractional particles owed by the rate
  std::vector<double> ages_;
  std::vector<double> lifetimes_;
};

}  // namespace engine
