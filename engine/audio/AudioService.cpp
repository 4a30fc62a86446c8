/*
 * Keeps handles to the audio sources and steps them from a frame hook, dropping handles that no
 * longer resolve after each pass.
 */
#include "engine/audio/AudioService.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

namespace engine {

AudioService::AudioService() {
  if (World* world = World::TryCurrent()) world->AddFrameHook(FrameHook::Audio, [this] { Advance(); });
}

void AudioService::Register(AudioSource* source) {
  if (!source) return;
  // Sources register again whenever they play, and a second entry would advance them twice per
  // frame.
  if (std::find(sources_.begin(), sources_.end(), source->Handle()) != sources_.end()) return;
  sources_.push_back(source->Handle());
}

void AudioService::Advance() {
  World& world = World::Current();
  const double seconds = world.GetClock().unscaledDeltaTime;
  const int64_t frame = world.GetClock().frameCount;
  // Sources added by a source's own advance wait for the next frame.
  const size_t count = sources_.size();
  for (size_t i = 0; i < count; ++i) {
    auto* source = static_cast<AudioSource*>(Object::Resolve(sources_[i]));
    if (!source) continue;
    // Skipping the whole step also holds back delays and one-shots, not just the main clip.
    if (listenerPaused && !source->ignoreListenerPause) continue;
    source->Advance(seconds, frame);
  }
  std::erase_if(sources_, [](ObjectHandle handle) { return Object::Resolve(handle) == nullptr; });
}

}  // namespace engine
