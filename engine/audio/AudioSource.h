#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays clips by the clock: a clip lasts its length divided by the pitch, in unscaled
// time, so a time scale of 0 does not stop sound. Playback started in a frame counts from
// the next frame on. Nothing is heard; playing state and time are what the game reads.
class AudioSource : public Component {
  ENGINE_TYPE(AudioSource, Component)
 public:
  static void Reflect(Fields<AudioSource>& f) {
    f.Add("clip", &AudioSource::clip)
        .Add("volume", &AudioSource::volume)
        .Add("pitch", &AudioSource::pitch)
        .Add("loop", &AudioSource::loop)
        .Add("mute", &AudioSource::mute)
        .Add("playOnAwake", &AudioSource::playOnAwake)
        .Add("spatialBlend", &AudioSource::spatialBlend)
        .Add("priority", &AudioSource::priority)
        .Add("minDistance", &AudioSource::minDistance)
        .Add("maxDistance", &AudioSource::maxDistance)
        .Add("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
  }
  bool IsBehaviour() const override { return false; }

  // Changing the clip stops what plays of the old one.
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;
  // Speed of playback; 0 or less holds the play position.
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;
  // Plays the clip whenever the source becomes enabled and active.
  bool playOnAwake = true;
  float spatialBlend = 0.0f;
  int priority = 128;
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  bool ignoreListenerPause = false;

  // Starts the clip from the start (or from the time set while stopped).
  void Play();
  // Starts after `seconds` of unscaled time; the source counts as playing while it waits.
  void PlayDelayed(float seconds);
  // Plays `oneShot` once alongside the clip, at the source's pitch.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void UnPause();

  // The clip is playing or waiting to start, or a one-shot plays, and the source is not paused.
  bool IsPlaying() const;
  bool IsPaused() const { return paused_; }
  // Seconds into the clip.
  float Time() const;
  // Clamped to the clip's length; while stopped it is where the next Play starts.
  void SetTime(float seconds);
  int OneShotCount() const { return static_cast<int>(oneShots_.size()); }
  // 0 when muted, else volume (0..1) times the listener's volume.
  float EffectiveVolume() const;

  // Moves playback on by `seconds` of unscaled time; the audio service calls it each frame.
  void Advance(double seconds, int64_t frame);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Waiting, Playing };
  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    double position = 0;
    float volumeScale = 1;
    int64_t startFrame = 0;
  };
  bool CanPlay(const char* what) const;
  void AdvanceClip(double seconds);
  double Rate() const { return pitch > 0.0f ? pitch : 0.0; }
  static int64_t CurrentFrame();

  State state_ = State::Stopped;
  bool paused_ = false;
  std::shared_ptr<AudioClip> playing_;
  double position_ = 0;
  double startAt_ = 0;
  double delay_ = 0;
  int64_t startFrame_ = -1;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
