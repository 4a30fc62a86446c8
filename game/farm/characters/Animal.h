#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/farm/characters/AnimalVisual.h"
#include "game/foundation/animation/AnimalGestures.h"

namespace farm {

// A dressed cartoon animal: gestures through its animator's triggers, voices by kind, faces through
// its visual, a greeting when tapped and a goodbye wave whenever the scene is about to change.
class Animal : public AnimalGestures {
  ENGINE_TYPE(Animal, AnimalGestures)

 public:
  static void Reflect(engine::Fields<Animal>& f) {
    f.Add("visual", &Animal::visual)
        .Add("currentAnimation", &Animal::currentAnimation)
        .Add("animator", &Animal::animator)
        .Add("sleepingParticles", &Animal::sleepingParticles)
        .Add("canReact", &Animal::canReact)
        .Method("PlayIdle", &Animal::PlayIdle)
        .Method("GoodBye", &Animal::GoodBye)
        .Method("LongGoodbye", &Animal::LongGoodbye);
  }

  engine::Ref<AnimalVisual> visual;
  AnimalAnimationType currentAnimation = AnimalAnimationType::Idle;
  engine::Ref<engine::Animator> animator;
  // Every particle system below it is the sleep effect.
  engine::Ref<engine::Transform> sleepingParticles;
  // False while a tap reaction or the long goodbye runs.
  bool canReact = true;

  // The lock after a tap reaction.
  static constexpr float maxTapFrequency = 2.0f;
  static constexpr float maxWaveDelay = 0.7f;
  static constexpr float waveTime = 1.0f;
  static constexpr float tapSmileTime = 1.0f;
  static constexpr float longGoodbyeTime = 3.0f;

  void PlayAnimation(AnimalAnimationType animationType) override;
  void PlayIdle() { PlayAnimation(AnimalAnimationType::Idle); }
  void PlaySound(AnimalVoiceType voiceType) override;
  void SetFace(AnimalFaceType face, float duration) override;
  void GoodBye();
  void LongGoodbye();
  AnimalVisual* Visual() const { return visual.Get(); }
  // The kind's name followed by the voice's ("BearHi"); empty without a visual.
  std::string SoundName(AnimalVoiceType voiceType) const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnTouched();
  void OnStartLoadSequence();
  void EndWave();

  // Goodbyes begun and not yet ended; each holds one count of the loader's waving characters.
  int wavesRunning = 0;
  bool gestureRequested = false;
};

}  // namespace farm
