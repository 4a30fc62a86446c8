#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace QZCommon::SoundInternal {

// Moves a source's volume towards a target at a constant speed, one step per frame of scaled time.
class SoundFade {
 public:
  enum class FadeState { None = 0, FadeIn = 1, FadeOut = 2 };
  using SoundFadeHandler = engine::Event<FadeState>;

  engine::Ref<engine::AudioSource> targetAudioSource;
  float fadeSpeed = 0.0f;
  float targetVolume = 0.0f;
  float volumeDiff = 0.0f;
  bool doFade = false;
  FadeState curState = FadeState::None;
  SoundFadeHandler onFadeComplete;

  // From volume 0 to targetVolume over duration seconds.
  void FadeIn(engine::AudioSource* source, float targetVol, float duration);
  // From the target's current volume to 0.
  void FadeOut(float duration);
  // Drops the target, so the fade stops moving the volume.
  void Stop() { targetAudioSource = nullptr; }
  void Update();

 private:
  void Initialize(float targetVol, float duration);
};

}  // namespace QZCommon::SoundInternal
