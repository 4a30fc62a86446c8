/*
 * Picks the values that vary between playbacks: the clip and the pitch.
 */
#include "toolkit/sound/SoundInfo.h"

#include "engine/loop/World.h"

namespace QZCommon {

std::shared_ptr<engine::AudioClip> SoundInfo::GetAudioClip() const {
  // The bag is mutable so that a const info can build it, and it is kept so that later calls
  // continue the same shuffle.
  if (!randomAudioClips) {
    randomAudioClips = std::make_unique<SoundInternal::RandomList<std::shared_ptr<engine::AudioClip>>>(audioClips);
  }
  return randomAudioClips->GetAny();
}

float SoundInfo::GetRandomPitch() const { return engine::World::Current().GetRandom().Range(minPitch, maxPitch); }

}  // namespace QZCommon
