/*
 * Models playback as a time that moves through a clip, without producing pictures. Play, Pause and
 * SetTime mostly record requests in flags; Advance, given the frame number, carries them out and
 * is where every event is raised. Preparing ends in a later frame than it began, and time starts
 * moving in a later frame than playback did. Changing the clip discards the state built for the
 * previous one.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/video/VideoService.h"

namespace engine {
namespace {

constexpr double kEndTolerance = 1e-9;

VideoService& Service() { return World::Current().Service<VideoService>(); }
int64_t CurrentFrame() { return World::Current().GetClock().frameCount; }

}  // namespace

void VideoPlayer::Awake() { Service().Register(this); }

void VideoPlayer::OnEnable() {
  if (playOnAwake && clip) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

// Also clears failed_, so Stop is what allows another attempt with the same clip after an error.
void VideoPlayer::Reset() {
  preparedClip_.reset();
  preparing_ = prepared_ = failed_ = playing_ = paused_ = false;
  playRequested_ = startPending_ = seekPending_ = false;
  time_ = 0;
}

void VideoPlayer::DropIfClipChanged() {
  // The reset drops a running or requested playback too, so the new clip needs its own Play call.
  if ((preparing_ || prepared_ || failed_) && clip != preparedClip_) Reset();
}

void VideoPlayer::Prepare() {
  DropIfClipChanged();
  if (preparing_ || prepared_ || failed_) return;
  Service().Register(this);
  preparedClip_ = clip;
  preparing_ = true;
  prepareFrame_ = CurrentFrame();
}

void VideoPlayer::Play() {
  if (!IsActiveAndEnabled()) {
    const SceneObject* object = GetSceneObject();
    Log::Warning("VideoPlayer.Play: the player on '" + (object ? object->Name() : std::string()) +
                 "' is disabled");
    return;
  }
  DropIfClipChanged();
  if (failed_) return;
  paused_ = false;
  if (!prepared_) {
    // Remembered until FinishPreparing; calling Play again meanwhile changes nothing, as Prepare
    // returns early.
    playRequested_ = true;
    Prepare();
    return;
  }
  if (playing_) return;
  if (time_ >= Length() - kEndTolerance) time_ = 0;
  playing_ = true;
  playFrame_ = CurrentFrame();
  startPending_ = true;
}

void VideoPlayer::Pause() {
  DropIfClipChanged();
  if (failed_) return;
  playing_ = false;
  // Withdraws a waiting Play, so the clip gets prepared but does not start by itself.
  playRequested_ = false;
  paused_ = true;
  if (!prepared_) Prepare();
}

void VideoPlayer::Stop() { Reset(); }

void VideoPlayer::SetTime(double seconds) {
  time_ = std::clamp(seconds, 0.0, Length());
  // Before any preparation the time is kept as the starting point, but no SeekCompleted follows.
  if (prepared_ || preparing_) seekPending_ = true;
}

int64_t VideoPlayer::Frame() const {
  if (!clip) return -1;
  const auto frame = static_cast<int64_t>(std::floor(time_ * clip->FrameRate() + 1e-6));
  const auto last = static_cast<int64_t>(clip->FrameCount()) - 1;
  // At the very end the time maps one past the last frame: 10 s at 30 fps gives 300, clamped to
  // 299. A clip with no whole frame reports 0.
  return std::clamp<int64_t>(frame, 0, std::max<int64_t>(last, 0));
}

void VideoPlayer::SetFrame(int64_t frame) {
  if (!clip) return;
  SetTime(static_cast<double>(frame) / clip->FrameRate());
}

void VideoPlayer::SetTargetAudioSource(int track, AudioSource* source) { audioTargets_[track] = Ref<AudioSource>(source); }

AudioSource* VideoPlayer::GetTargetAudioSource(int track) const {
  auto it = audioTargets_.find(track);
  return it == audioTargets_.end() ? nullptr : it->second.Get();
}

void VideoPlayer::EnableAudioTrack(int track, bool enabled) { audioTracksEnabled_[track] = enabled; }

bool VideoPlayer::IsAudioTrackEnabled(int track) const {
  auto it = audioTracksEnabled_.find(track);
  // Tracks never configured count as enabled.
  return it == audioTracksEnabled_.end() ? true : it->second;
}

void VideoPlayer::Advance(double seconds, int64_t frame) {
  DropIfClipChanged();
  if (preparing_ && prepareFrame_ != frame) FinishPreparing(frame);
  if (prepared_ && seekPending_) {
    // Cleared before raising, so a seek made by a listener sets the flag anew and is reported in
    // the next Advance.
    seekPending_ = false;
    SeekCompleted.Raise(this);
  }
  if (startPending_) {
    startPending_ = false;
    Started.Raise(this);
  }
  if (playing_ && playFrame_ != frame) AdvanceTime(seconds);
}

void VideoPlayer::FinishPreparing(int64_t frame) {
  preparing_ = false;
  if (!clip || Service().ClipFails(*clip)) {
    failed_ = true;
    playRequested_ = false;
    seekPending_ = false;
    const std::string message =
        clip ? "cannot open the video clip '" + clip->Name() + "'" : std::string("no video clip is set");
    ErrorReceived.Raise(this, message);
    return;
  }
  prepared_ = true;
  if (playRequested_ && !paused_) {
    playRequested_ = false;
    playing_ = true;
    // Started can still be raised in this same Advance, but the time stays put until the next
    // frame.
    playFrame_ = frame;
    startPending_ = true;
  }
  PrepareCompleted.Raise(this);
}

void VideoPlayer::AdvanceTime(double seconds) {
  const double length = Length();
  time_ += seconds * std::max(0.0f, playbackSpeed);
  if (time_ < length - kEndTolerance) return;
  if (isLooping && length > 0) {
    // Keeps the overshoot: at length 10, a time of 10.3 continues at 0.3. A step spanning several
    // rounds still raises one event.
    time_ = std::fmod(time_, length);
    if (time_ > length - kEndTolerance) time_ = 0;
  } else {
    time_ = length;
    // Cleared before the event, so a listener may call Play, which rewinds to 0.
    playing_ = false;
  }
  LoopPointReached.Raise(this);
}

}  // namespace engine
