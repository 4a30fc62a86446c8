#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/video/VideoClip.h"

namespace engine {

class AudioSource;

enum class VideoAudioOutputMode { None = 0, AudioSource = 1, Direct = 2, APIOnly = 3 };

// Plays a video clip by the clock (unscaled time times the playback speed). Preparing
// takes until the next frame's animation phase; events are raised from that phase, never
// inside a call. The host setting "videoFail" ("all", or clip names separated by commas)
// makes clips fail to prepare.
class VideoPlayer : public Component {
  ENGINE_TYPE(VideoPlayer, Component)
 public:
  static void Reflect(Fields<VideoPlayer>& f) {
    f.Add("clip", &VideoPlayer::clip)
        .Add("playOnAwake", &VideoPlayer::playOnAwake)
        .Add("waitForFirstFrame", &VideoPlayer::waitForFirstFrame)
        .Add("isLooping", &VideoPlayer::isLooping)
        .Add("playbackSpeed", &VideoPlayer::playbackSpeed)
        .Add("skipOnDrop", &VideoPlayer::skipOnDrop)
        .Add("audioOutputMode", &VideoPlayer::audioOutputMode)
        .Add("controlledAudioTrackCount", &VideoPlayer::controlledAudioTrackCount);
  }
  bool IsBehaviour() const override { return false; }

  // Changing the clip stops the player.
  std::shared_ptr<VideoClip> clip;
  // Plays whenever the player becomes enabled and active.
  bool playOnAwake = true;
  bool waitForFirstFrame = true;
  bool isLooping = false;
  float playbackSpeed = 1.0f;
  bool skipOnDrop = true;
  VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::Direct;
  int controlledAudioTrackCount = 1;

  Event<VideoPlayer*> PrepareCompleted;
  Event<VideoPlayer*> Started;
  // The end of the clip; raised at every pass when looping.
  Event<VideoPlayer*> LoopPointReached;
  Event<VideoPlayer*> SeekCompleted;
  // Raised once per attempt to prepare; the player then stays idle until stopped or given another clip.
  Event<VideoPlayer*, std::string> ErrorReceived;

  void Prepare();
  // Prepares first when needed, then plays from the current time (from the start after the end).
  void Play();
  void Pause();
  // Stops, rewinds and drops the preparation.
  void Stop();

  bool IsPrepared() const { return prepared_; }
  bool IsPlaying() const { return playing_; }
  bool IsPaused() const { return paused_; }

  double Time() const { return time_; }
  // Seeks, clamped to the clip; SeekCompleted follows once prepared.
  void SetTime(double seconds);
  // The frame shown: floor(time x frame rate), -1 without a clip.
  int64_t Frame() const;
  void SetFrame(int64_t frame);
  uint64_t FrameCount() const { return clip ? clip->FrameCount() : 0; }
  double Length() const { return clip ? clip->Length() : 0.0; }
  double FrameRate() const { return clip ? clip->FrameRate() : 0.0; }

  // Where an audio track plays when the output mode is AudioSource.
  void SetTargetAudioSource(int track, AudioSource* source);
  AudioSource* GetTargetAudioSource(int track) const;
  void EnableAudioTrack(int track, bool enabled);
  bool IsAudioTrackEnabled(int track) const;

  // Moves the player on by one frame of `seconds` unscaled time; the video service calls it.
  void Advance(double seconds, int64_t frame);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Reset();
  void DropIfClipChanged();
  void FinishPreparing(int64_t frame);
  void AdvanceTime(double seconds);

  std::shared_ptr<VideoClip> preparedClip_;
  bool preparing_ = false;
  bool prepared_ = false;
  bool failed_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool playRequested_ = false;
  bool startPending_ = false;
  bool seekPending_ = false;
  double time_ = 0;
  int64_t prepareFrame_ = -1;
  int64_t playFrame_ = -1;
  std::map<int, Ref<AudioSource>> audioTargets_;
  std::map<int, bool> audioTracksEnabled_;
};

}  // namespace engine
