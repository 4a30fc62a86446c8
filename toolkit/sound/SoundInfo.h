#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Fields.h"
#include "toolkit/sound/SoundAssetRefs.h"
#include "toolkit/sound/RandomList.h"

namespace QZCommon {

// One sound, authored as a data asset; its asset name is the sound's name. Shared by every list
// and player that names it, together with its clip shuffle bag.
class SoundInfo : public engine::Object {
  ENGINE_TYPE(SoundInfo, engine::Object)

 public:
  static void Reflect(engine::Fields<SoundInfo>& f) {
    f.Add("audioClips", &SoundInfo::audioClips)
        .Add("looping", &SoundInfo::looping)
        .Add("delayAtStart", &SoundInfo::delayAtStart)
        .Add("fading", &SoundInfo::fading)
        .Add("fadeInTime", &SoundInfo::fadeInTime)
        .Add("fadeOutTime", &SoundInfo::fadeOutTime)
        .Add("customVolume", &SoundInfo::customVolume)
        .Add("volume", &SoundInfo::volume)
        .Add("randomPitch", &SoundInfo::randomPitch)
        .Add("minPitch", &SoundInfo::minPitch)
        .Add("maxPitch", &SoundInfo::maxPitch)
        .Add("audioSource", &SoundInfo::audioSource)
        .Add("poolSize", &SoundInfo::poolSize)
        .Add("showHelp", &SoundInfo::showHelp);
  }

  std::vector<std::shared_ptr<engine::AudioClip>> audioClips;
  bool looping = false;
  float delayAtStart = 0.0f;
  bool fading = false;
  float fadeInTime = 0.0f;
  float fadeOutTime = 0.0f;
  bool customVolume = false;
  float volume = 1.0f;
  bool randomPitch = false;
  float minPitch = 1.0f;
  float maxPitch = 1.0f;
  AudioSourceTemplateRef audioSource;
  int poolSize = 0;
  bool showHelp = false;

  // The next clip of the shuffle bag, built on first use.
  std::shared_ptr<engine::AudioClip> GetAudioClip() const;
  float GetVolume() const { return customVolume ? volume : 1.0f; }
  float GetRandomPitch() const;
  bool AudioSourceNotNull() const { return AudioSourceTemplate() != nullptr; }
  engine::AudioSource* AudioSourceTemplate() const { return TemplateSource(audioSource); }

 private:
  mutable std::unique_ptr<SoundInternal::RandomList<std::shared_ptr<engine::AudioClip>>> randomAudioClips;
};

}  // namespace QZCommon
