#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace QZCommon {

class SoundInfo;
class AudioSourcePool;

// One playback: its sound info, the audio source taken from a pool and that pool.
class Sound {
 public:
  Sound() = default;
  Sound(std::string name, const SoundInfo* info, engine::AudioSource* source, std::weak_ptr<AudioSourcePool> sourcePool)
      : soundName(std::move(name)),
        soundInfo(info), audioSource(source), audioSourcePool(std::move(sourcePool)) {}

  // Gives the source back to its pool.
  void RecycleAudioSource();

  // The name of the info's asset.
  std::string soundName;
  const SoundInfo* soundInfo = nullptr;
  engine::Ref<engine::AudioSource> audioSource;
  // Weak: the pool belongs to its list, which may go first.
  std::weak_ptr<AudioSourcePool> audioSourcePool;
};

}  // namespace QZCommon
