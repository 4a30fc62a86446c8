/*
 * Runs ParticleSystem components in a HeadlessHost and checks particle counts and the playing,
 * emitting, paused and alive states after exact spans of time. Make supplies a stopped system with
 * small round settings; a test adjusts them, calls Play and steps the host. The expected counts
 * follow from the emission rate, the lifetime and the time gone by, so changing a setting in Make
 * shifts the numbers in several tests.
 */
#include "engine/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/testing/HeadlessHost.h"

using namespace engine;

namespace {

class Particles : public ::testing::Test {
 protected:
  // Ten particles a second living half a second; nothing plays until asked.
  ParticleSystem* Make(const std::string& name, Transform* parent = nullptr) {
    SceneObject* object = parent ? SceneObject::Create(name, parent) : SceneObject::Create(name);
    auto* system = object->AddComponent<ParticleSystem>();
    // A new system starts playing as soon as it is added, so it is stopped and emptied before the
    // settings change.
    system->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    system->main.duration = 1.0f;
    system->main.loop = false;
    system->main.startLifetime = 0.5f;
    system->emission.rateOverTime = 10.0f;
    return system;
  }

  HeadlessHost host{{}, 64.0};
};

// Births fall at 0.1, 0.2 and so on, and each particle lives 0.5 s. At 1.25 s emission has ended
// with the birth at 1.0, and those born at 0.8, 0.9 and 1.0 are left. The last dies at 1.5, and
// only then does IsPlaying turn false.
TEST_F(Particles, ASystemEmitsForItsDurationAndStaysAliveUntilItsLastParticleDies) {
  ParticleSystem* system = Make("Smoke");
  system->Play();
  EXPECT_TRUE(system->IsPlaying());
  EXPECT_TRUE(system->IsEmitting());
  host.StepSeconds(0.75);
  EXPECT_EQ(system->ParticleCount(), 5);  // born at 0.3 .. 0.7; the first two have died
  host.StepSeconds(0.5);
  EXPECT_FALSE(system->IsEmitting());
  EXPECT_TRUE(system->IsPlaying());
  EXPECT_TRUE(system->IsAlive());
  EXPECT_EQ(system->ParticleCount(), 3);
  host.StepSeconds(0.3);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_TRUE(system->IsStopped());
  EXPECT_FALSE(system->IsAlive());
}

TEST_F(Particles, ALoopingSystemKeepsASteadyCountAndRepeatsItsBursts) {
  ParticleSystem* steady = Make("Steam");
  steady->main.loop = true;
  steady->Play();
  host.StepSeconds(3.0);
  EXPECT_TRUE(steady->IsEmitting());
  // Ten a second times half a second of life gives 5 at a time.
  EXPECT_EQ(steady->ParticleCount(), 5);

  ParticleSystem* bursts = Make("Sparks");
  bursts->main.loop = true;
  bursts->main.duration = 0.5f;
  bursts->main.startLifetime = 0.25f;
  bursts->emission.rateOverTime = 0;
  bursts->emission.bursts = {{0.0f, 3}};
  bursts->Play();
  // The burst of 3 comes at the start of each 0.5 s loop and lives 0.25 s. At 0.125 s it is there,
  // at 0.375 s it is gone, and at 0.625 s the second loop's burst is 0.125 s old.
  host.StepSeconds(0.125);
  EXPECT_EQ(bursts->ParticleCount(), 3);
  host.StepSeconds(0.25);
  EXPECT_EQ(bursts->ParticleCount(), 0);
  host.StepSeconds(0.25);
  EXPECT_EQ(bursts->ParticleCount(), 3);
}

// After Stop the system counts as not playing at once, unlike one whose duration ran out, but
// stays alive until its particles have died: 0.25 + 0.3 s is more than their 0.5 s.
TEST_F(Particles, StoppingEndsEmissionAndClearsOnlyWhenAsked) {
  ParticleSystem* system = Make("Dust");
  system->main.loop = true;
  system->Play();
  host.StepSeconds(1.0);
  system->Stop();
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_FALSE(system->IsEmitting());
  EXPECT_TRUE(system->IsAlive());
  const int left = system->ParticleCount();
  EXPECT_GT(left, 0);
  host.StepSeconds(0.25);
  EXPECT_LT(system->ParticleCount(), left);
  host.StepSeconds(0.3);
  EXPECT_FALSE(system->IsAlive());

  system->Play();
  host.StepSeconds(0.5);
  // Clear removes the particles but does not stop the system, which goes on emitting.
  system->Clear();
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_TRUE(system->IsPlaying());
  host.StepSeconds(0.25);
  system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_FALSE(system->IsAlive());
}

TEST_F(Particles, PlayStopAndAliveReachChildSystemsUnlessToldNot) {
  ParticleSystem* parent = Make("Effect");
  ParticleSystem* child = Make("Glow", parent->GetTransform());
  // The long life makes sure that the child still has particles after 1 s, so that the parent's
  // IsAlive(true) depends on the child alone.
  child->main.startLifetime = 2.0f;
  parent->Play();
  EXPECT_TRUE(child->IsPlaying());
  host.StepSeconds(1.0);
  parent->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(parent->IsAlive(false));
  EXPECT_TRUE(parent->IsAlive(true));
  parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(parent->IsAlive(true));
}

TEST_F(Particles, PauseFreezesTheSystemAndPlayResumesIt) {
  ParticleSystem* system = Make("Bubbles");
  system->Play();
  host.StepSeconds(0.5);
  system->Pause();
  const int frozen = system->ParticleCount();
  EXPECT_TRUE(system->IsPaused());
  EXPECT_FALSE(system->IsPlaying());
  host.StepSeconds(2.0);
  EXPECT_EQ(system->ParticleCount(), frozen);
  EXPECT_FLOAT_EQ(system->Time(), 0.5f);
  system->Play();
  EXPECT_TRUE(system->IsPlaying());
  host.StepSeconds(0.25);
  EXPECT_FLOAT_EQ(system->Time(), 0.75f);
}

TEST_F(Particles, AStartDelayAndTheParticleCapHoldBackEmission) {
  ParticleSystem* system = Make("Late");
  system->main.startDelay = 0.5f;
  system->main.maxParticles = 3;
  system->Play();
  // During the delay there are no particles, yet the system is alive. After it, births at 0.6, 0.7
  // and 0.8 fill the cap of 3, and the one due at 0.9 is dropped. Emit called by hand obeys the
  // same cap.
  host.StepSeconds(0.5);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_TRUE(system->IsAlive());
  host.StepSeconds(0.45);
  EXPECT_EQ(system->ParticleCount(), 3);
  system->Emit(10);
  EXPECT_EQ(system->ParticleCount(), 3);
}

// Bypasses Make to keep the default settings, with which a system starts on its own and does so
// again on each activation.
TEST_F(Particles, PlayOnAwakeStartsAnEnabledSystemAndDeactivationClearsIt) {
  auto* system = SceneObject::Create("Fire")->AddComponent<ParticleSystem>();
  EXPECT_TRUE(system->IsPlaying());
  host.StepSeconds(1.0);
  EXPECT_GT(system->ParticleCount(), 0);
  system->GetSceneObject()->SetActive(false);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_FALSE(system->IsPlaying());
  system->GetSceneObject()->SetActive(true);
  EXPECT_TRUE(system->IsPlaying());
}

}  // namespace
