/*
 * Forwards the listener's volume and pause switch to the current world's audio service, so the
 * settings belong to that world and not to a listener component.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioService.h"

namespace engine {
namespace {
AudioService& S() { return World::Current().Service<AudioService>(); }
}  // namespace

float AudioListener::Volume() { return S().listenerVolume; }
void AudioListener::SetVolume(float volume) { S().listenerVolume = std::clamp(volume, 0.0f, 1.0f); }
bool AudioListener::IsPaused() { return S().listenerPaused; }
void AudioListener::SetPause(bool paused) { S().listenerPaused = paused; }

}  // namespace engine
