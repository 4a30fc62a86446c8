/*
 * Returns the source only while its pool lives and forgets it either way, so a second call does
 * nothing.
 */
#include "toolkit/sound/Sound.h"

#include "toolkit/sound/AudioSourcePool.h"

namespace QZCommon {

void Sound::RecycleAudioSource() {
  if (auto pool = audioSourcePool.lock(); pool && audioSource) pool->Recycle(audioSource.Get());
  audioSource = nullptr;
}

}  // namespace QZCommon
