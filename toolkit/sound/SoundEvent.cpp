/*
 * Drives one playback from Start through repeated Update calls until onComplete is raised, either
 * because a non-looping source stopped playing or because a fade-out ended. Volume changes over
 * time go through the fade member, which reports back to OnFadeComplete. The source is looked up
 * anew in each method, so a destroyed one is simply skipped.
 */
#include "toolkit/sound/SoundEvent.h"

#include "engine/loop/Clock.h"
#include "toolkit/sound/SoundAssetRefs.h"
#include "toolkit/sound/SoundInfo.h"
#include "toolkit/sound/SoundPlayer.h"

namespace QZCommon::SoundInternal {

SoundEvent::SoundEvent() {
  // The fade lives and dies with this event, so the handler may hold it.
  fade.onFadeComplete.Add([this](SoundFade::FadeState state) { OnFadeComplete(state); });
}

void SoundEvent::Start(int id, Sound startSound, engine::Transform* parent, engine::Vector3 startPosition, bool mute) {
  sound = std::move(startSound);
  const SoundInfo* info = sound.soundInfo;
  name = sound.soundName;
  eventID = id;
  attachPoint = parent;
  position = startPosition;
  isDelaying = false;

  engine::AudioSource* source = sound.audioSource.Get();
  // Without a source or info nothing plays and no fade starts, though name, id and position are
  // already set.
  if (!source || !info) return;
  source->GetTransform()->SetPosition(position);
  source->clip = info->GetAudioClip();
  const float volume = info->GetVolume();
  source->volume = volume;
  source->loop = info->looping;
  source->pitch = info->randomPitch ? info->GetRandomPitch() : 1.0f;
  source->mute = mute;
  if (info->delayAtStart <= 0.0f) {
    source->Play();
  } else {
    isDelaying = true;
    startTime = engine::Time::realtimeSinceStartup();
  }
  // FadeIn first puts the volume at 0. With no fade time it sets the full volume, scaled by
  // RelativeVolume, within this call.
  fade.FadeIn(source, volume, info->fading ? info->fadeInTime : 0.0f);
}

void SoundEvent::Update() {
  engine::AudioSource* source = sound.audioSource.Get();
  const SoundInfo* info = sound.soundInfo;
  // A source not yet playing would look finished to the check below, so a delay ends the update
  // early. With delayAtStart 2 and startTime 10, Play comes at the first update from 12 on.
  if (isDelaying) {
    // Real time: the game's time scale does not hold a delayed sound back.
    if (info && info->delayAtStart <= engine::Time::realtimeSinceStartup() - startTime) {
      isDelaying = false;
      if (source) source->Play();
    }
    return;
  }
  if (source && !source->loop && !source->IsPlaying()) {
    // Fade target and attach point are dropped before the handlers run, so the rest of this update
    // does not touch a source they may have recycled.
    fade.Stop();
    attachPoint = nullptr;
    onComplete.Raise(this);
  }
  fade.Update();
  if (engine::Transform* attach = attachPoint.Get(); attach && source) {
    source->GetTransform()->SetPosition(attach->Position());
  }
}

void SoundEvent::Stop(float fadeout) {
  const SoundInfo* info = sound.soundInfo;
  // Without fading the own time is 0, and the event then completes within this call.
  if (fadeout == -1.0f) fadeout = info && info->fading ? info->fadeOutTime : 0.0f;
  // Always on the event's own source, also after a volume change let go of the fade.
  fade.targetAudioSource = sound.audioSource;
  fade.FadeOut(fadeout);
}

void SoundEvent::OnFadeComplete(SoundFade::FadeState state) {
  // The end of a fade-in is not the end of the sound.
  if (state != SoundFade::FadeState::FadeOut) return;
  attachPoint = nullptr;
  onComplete.Raise(this);
}

void SoundEvent::SetVolume(float newVolume, bool stopFade) {
  if (engine::AudioSource* source = sound.audioSource.Get()) source->volume = newVolume * SoundPlayer::RelativeVolume();
  if (stopFade) fade.Stop();
}

void SoundEvent::SetPitch(float pitch) {
  if (engine::AudioSource* source = sound.audioSource.Get()) source->pitch = pitch;
}

void SoundEvent::SetPosition(engine::Vector3 newPosition) {
  position = newPosition;
  if (engine::AudioSource* source = sound.audioSource.Get()) source->GetTransform()->SetPosition(newPosition);
}

void SoundEvent::ToggleMute(bool mute) {
  if (engine::AudioSource* source = sound.audioSource.Get()) source->mute = mute;
}

}  // namespace QZCommon::SoundInternal
