/*
 * Tracks playback as a small state machine (stopped, waiting out a delay, playing), with one-shots
 * in a list of their own. Starting playback registers the source with the audio service, whose
 * frame pass then calls Advance. `playing_` remembers the clip that was started, so replacing the
 * public `clip` shows up as a difference between the two.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {
// Sums of frame times drift by far less than this; a clip ends when this close to its end.
constexpr double kEndTolerance = 1e-9;
}  // namespace

int64_t AudioSource::CurrentFrame() { return World::Current().GetClock().frameCount; }

void AudioSource::Awake() { World::Current().Service<AudioService>().Register(this); }

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::CanPlay(const char* what) const {
  if (IsActiveAndEnabled()) return true;
  const SceneObject* object = GetSceneObject();
  Log::Warning(std::string("AudioSource.") + what + ": cannot play a disabled audio source on '" +
               (object ? object->Name() : std::string()) + "'");
  return false;
}

void AudioSource::Play() {
  if (!clip || !CanPlay("Play")) return;
  World::Current().Service<AudioService>().Register(this);
  state_ = State::Playing;
  paused_ = false;
  playing_ = clip;
  // Clamped again because the clip may have changed since SetTime: a start of 8 seconds set on a
  // 10-second clip becomes 3 on a 3-second one.
  position_ = std::clamp(startAt_, 0.0, clip->LengthSeconds());
  startAt_ = 0;
  delay_ = 0;
  startFrame_ = CurrentFrame();
}

void AudioSource::PlayDelayed(float seconds) {
  if (seconds <= 0.0f) {
    Play();
    return;
  }
  if (!clip || !CanPlay("PlayDelayed")) return;
  World::Current().Service<AudioService>().Register(this);
  state_ = State::Waiting;
  paused_ = false;
  playing_ = clip;
  position_ = 0;
  delay_ = seconds;
  startFrame_ = CurrentFrame();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot) {
    Log::Error("AudioSource.PlayOneShot: no clip given");
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  World::Current().Service<AudioService>().Register(this);
  oneShots_.push_back({std::move(oneShot), 0.0, volumeScale, CurrentFrame()});
}

void AudioSource::Stop() {
  // `startAt_` is left alone, so a start time set while stopped survives another Stop.
  state_ = State::Stopped;
  paused_ = false;
  playing_.reset();
  position_ = 0;
  delay_ = 0;
  oneShots_.clear();
}

void AudioSource::Pause() {
  // A pause with nothing to hold is ignored. PlayOneShot doesn't clear the flag, so a one-shot
  // started later would otherwise be stuck.
  if (state_ != State::Stopped || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::IsPlaying() const { return !paused_ && (state_ != State::Stopped || !oneShots_.empty()); }

float AudioSource::Time() const {
  if (state_ == State::Stopped) return static_cast<float>(startAt_);
  return static_cast<float>(position_);
}

void AudioSource::SetTime(float seconds) {
  const double length = clip ? clip->LengthSeconds() : 0.0;
  const double t = std::clamp(static_cast<double>(seconds), 0.0, length);
  if (state_ == State::Playing) position_ = t;
  else startAt_ = t;
}

float AudioSource::EffectiveVolume() const {
  if (mute) return 0.0f;
  return std::clamp(volume, 0.0f, 1.0f) * AudioListener::Volume();
}

void AudioSource::Advance(double seconds, int64_t frame) {
  if (paused_) return;
  // A changed clip ends the main playback, waiting or playing, before any time is added. One-shots
  // hold their own clips and carry on.
  if (state_ != State::Stopped && clip != playing_) {
    state_ = State::Stopped;
    playing_.reset();
    position_ = 0;
  }
  if (state_ != State::Stopped && startFrame_ != frame) AdvanceClip(seconds);
  for (OneShot& shot : oneShots_) {
    if (shot.startFrame != frame) shot.position += seconds * Rate();
  }
  std::erase_if(oneShots_, [](const OneShot& shot) {
    return shot.position >= shot.clip->LengthSeconds() - kEndTolerance;
  });
}

void AudioSource::AdvanceClip(double seconds) {
  if (state_ == State::Waiting) {
    delay_ -= seconds;
    if (delay_ > kEndTolerance) return;
    // With 0.05 seconds of delay left and a frame of 0.08, the clip already moves on by 0.03
    // (times the rate) in this step.
    seconds = std::max(0.0, -delay_);  // the part of this frame after the wait ended
    delay_ = 0;
    state_ = State::Playing;
  }
  const double length = playing_->LengthSeconds();
  position_ += seconds * Rate();
  if (position_ < length - kEndTolerance) return;
  // The length test keeps fmod from dividing by zero.
  if (loop && length > 0) {
    // Keeps the overshoot so that loops don't drift: position 5.5 in a 2-second clip becomes 1.5.
    // A remainder within the tolerance of the end counts as the start of the next round.
    position_ = std::fmod(position_, length);
    if (position_ > length - kEndTolerance) position_ = 0;
    return;
  }
  // A looping clip of zero length gets here and stays in the playing state until something stops
  // it.
  if (loop) return;
  state_ = State::Stopped;
  playing_.reset();
  position_ = 0;
}

}  // namespace engine
