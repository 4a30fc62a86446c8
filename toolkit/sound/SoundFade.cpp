/*
 * Tracks a fade as the signed distance still to go, volumeDiff, which Update shrinks to 0 before
 * raising onFadeComplete with the current state. Targets are kept unscaled and RelativeVolume is
 * applied at each write, so a change to it shows during a fade.
 */
#include "toolkit/sound/SoundFade.h"

#include <cmath>

#include "engine/loop/Clock.h"
#include "engine/math/Mathf.h"
#include "toolkit/sound/SoundPlayer.h"

namespace QZCommon::SoundInternal {
namespace {

// Below this much volume left (or this many seconds) a fade counts as done.
constexpr float kFadeEpsilon = 0.001f;

}  // namespace

void SoundFade::FadeIn(engine::AudioSource* source, float targetVol, float duration) {
  curState = FadeState::FadeIn;
  targetAudioSource = source;
  if (source) source->volume = 0.0f;
  Initialize(targetVol, duration);
}

void SoundFade::FadeOut(float duration) {
  curState = FadeState::FadeOut;
  Initialize(0.0f, duration);
}

void SoundFade::Initialize(float targetVol, float duration) {
  engine::AudioSource* source = targetAudioSource.Get();
  // Ends the fade at once, which also keeps a zero duration out of the division below. Completion
  // is raised even without a source.
  if (duration <= kFadeEpsilon) {
    doFade = false;
    if (source) source->volume = targetVol * SoundPlayer::RelativeVolume();
    onFadeComplete.Raise(curState);
    return;
  }
  doFade = true;
  targetVolume = targetVol;
  // Fading in to 0.8 over 2 seconds gives a difference of 0.8 and a speed of 0.4; after 0.5
  // seconds 0.6 is left and the volume is 0.2 before scaling.
  volumeDiff = targetVol - (source ? source->volume : 0.0f);
  fadeSpeed = std::fabs(volumeDiff / duration);
}

void SoundFade::Update() {
  engine::AudioSource* source = targetAudioSource.Get();
  if (!doFade || !source) return;
  volumeDiff = engine::Mathf::MoveTowards(volumeDiff, 0.0f, engine::Time::deltaTime() * fadeSpeed);
  if (std::fabs(volumeDiff) > kFadeEpsilon) {
    source->volume = (targetVolume - volumeDiff) * SoundPlayer::RelativeVolume();
    return;
  }
  volumeDiff = 0.0f;
  source->volume = targetVolume * SoundPlayer::RelativeVolume();
  // Cleared first: a completion handler may start the next fade.
  doFade = false;
  onFadeComplete.Raise(curState);
}

}  // namespace QZCommon::SoundInternal
