/*
 * Runs a cutscene clock and sends the asset's events as it moves. `active_` tells started from
 * stopped, and `state_` tells playing from paused while active. Controls that change playback
 * raise `version_`, by which SendEvents notices that a handler has stepped in; Advance must then
 * leave the director alone, since it may be gone.
 */
#include "engine/anim/PlayableDirector.h"

#include <cmath>

#include "engine/anim/AnimationService.h"
#include "engine/anim/ClipEventScanner.h"
#include "engine/anim/LiveToken.h"
#include "engine/core/SceneObject.h"

namespace engine {

void PlayableDirector::Prepare() { prepared_ = playableAsset != nullptr; }

void PlayableDirector::Play() {
  if (!playableAsset) return;
  if (active_) {
    Resume();
    return;
  }
  Prepare();
  // `time_` is left as it is, so a SetTime made while stopped chooses where playing begins.
  active_ = true;
  state_ = PlayState::Playing;
  includeStart_ = true;
  ++version_;
  played.Raise(this);
}

void PlayableDirector::Play(std::shared_ptr<PlayableAsset> asset) {
  if (asset != playableAsset) {
    if (active_) Stop();
    playableAsset = std::move(asset);
    prepared_ = false;
  }
  Play();
}

void PlayableDirector::Pause() {
  if (!active_ || state_ != PlayState::Playing) return;
  state_ = PlayState::Paused;
  ++version_;
  paused.Raise(this);
}

void PlayableDirector::Resume() {
  if (!active_ || state_ == PlayState::Playing) return;
  state_ = PlayState::Playing;
  ++version_;
  played.Raise(this);
}

void PlayableDirector::Stop() {
  if (!active_) return;
  active_ = false;
  prepared_ = false;
  state_ = PlayState::Paused;
  time_ = initialTime;
  includeStart_ = true;
  ++version_;
  stopped.Raise(this);
}

void PlayableDirector::SetTime(double time) {
  if (!std::isfinite(time)) return;
  time_ = time;
  includeStart_ = true;
  ++version_;
}

void PlayableDirector::Advance(double dt, double unscaledDt) {
  if (!active_ || state_ != PlayState::Playing || !playableAsset) return;
  double step = 0;
  switch (timeUpdateMode) {
    case DirectorUpdateMode::GameTime:
      step = dt;
      break;
    case DirectorUpdateMode::DSPClock:
    case DirectorUpdateMode::UnscaledGameTime:
      step = unscaledDt;
      break;
    case DirectorUpdateMode::Manual:
      return;
  }
  if (!(step > 0)) return;
  const double duration = playableAsset->duration;
  const double from = time_;
  const double to = from + step;
  const bool loops = extrapolationMode == DirectorWrapMode::Loop && duration > 0;
  if (loops || to < duration) {
    // From 2.9 by 0.2 in a loop of 3, `time_` wraps to 0.1 while the scan gets the unwrapped 2.9
    // to 3.1, and so finds an event at 0.05. Stored before sending, because a handler may set the
    // time or destroy the director.
    time_ = loops ? std::fmod(to, duration) : to;
    SendEvents(from, to, loops ? WrapMode::Loop : WrapMode::Once);
    return;
  }
  time_ = duration;
  if (!SendEvents(from, duration, WrapMode::Once)) return;
  // In the other modes the director stays active at the end, where further steps pass nothing new.
  if (extrapolationMode == DirectorWrapMode::None) Stop();
}

bool PlayableDirector::SendEvents(double from, double to, WrapMode mode) {
  // This copy keeps the events alive if a handler swaps the asset or destroys the director.
  const std::shared_ptr<PlayableAsset> asset = playableAsset;
  const auto events = ClipEventScanner::Collect(asset->events, asset->duration, mode, from, to, includeStart_);
  // Cleared before sending, so that a handler's SetTime or Stop can set it again.
  includeStart_ = false;
  const LiveToken token{Handle(), this, version_};
  for (const AnimationEvent* event : events) {
    sender_.Send(*GetSceneObject(), *event, asset->Name());
    // Static from here on: the handler may have destroyed this director.
    const PlayableDirector* self = token.Get<PlayableDirector>();
    if (!self || !self->IsActiveAndEnabled() || self->version_ != token.serial) return false;
  }
  return true;
}

void PlayableDirector::Awake() {
  time_ = initialTime;
  if (playOnAwake && playableAsset) Play();
}

void PlayableDirector::OnEnable() { AnimationService::Get().Add(this); }

// Playback state is kept, so a director enabled again goes on from where it was.
void PlayableDirector::OnDisable() {
  if (AnimationService* service = AnimationService::Find()) service->Remove(this);
}

}  // namespace engine
