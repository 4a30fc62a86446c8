#pragma once
#include <cstdint>
#include <memory>

#include "engine/anim/ClipEventSender.h"
#include "engine/anim/PlayableAsset.h"
#include "engine/anim/WrapMode.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

enum class PlayState { Paused = 0, Playing = 1 };
// What happens at the end: hold the last moment (still playing), start again, or stop.
enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };
enum class DirectorUpdateMode { DSPClock = 0, GameTime = 1, UnscaledGameTime = 2, Manual = 3 };

// The cutscene player: plays a PlayableAsset on the world clock.
class PlayableDirector : public Component {
  ENGINE_TYPE(PlayableDirector, Component)
 public:
  std::shared_ptr<PlayableAsset> playableAsset;
  bool playOnAwake = true;
  DirectorWrapMode extrapolationMode = DirectorWrapMode::Hold;
  DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
  double initialTime = 0;

  static void Reflect(Fields<PlayableDirector>& f) {
    f.Add("playableAsset", &PlayableDirector::playableAsset)
        .Add("playOnAwake", &PlayableDirector::playOnAwake)
        .Add("extrapolationMode", &PlayableDirector::extrapolationMode)
        .Add("timeUpdateMode", &PlayableDirector::timeUpdateMode)
        .Add("initialTime", &PlayableDirector::initialTime)
        .Method("Play", &PlayableDirector::PlayCurrent)
        .Method("Stop", &PlayableDirector::Stop);
  }

  // Readies the asset for playing; Play does it when needed.
  void Prepare();
  bool IsPrepared() const { return prepared_; }
  // Plays from the current time (the initial time after a stop); resumes when paused.
  void Play();
  void Play(std::shared_ptr<PlayableAsset> asset);
  void Pause();
  void Resume();
  // Back to the initial time, not playing; raises `stopped`.
  void Stop();

  PlayState State() const { return state_; }
  double Time() const { return time_; }
  // Jumps there; events between are not sent.
  void SetTime(double time);
  double Duration() const { return playableAsset ? playableAsset->duration : 0.0; }

  Event<PlayableDirector*> played;
  Event<PlayableDirector*> paused;
  Event<PlayableDirector*> stopped;

  // One frame; called by the animation service.
  void Advance(double dt, double unscaledDt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool IsBehaviour() const override { return false; }

 private:
  void PlayCurrent() { Play(); }
  bool SendEvents(double from, double to, WrapMode mode);

  PlayState state_ = PlayState::Paused;
  bool prepared_ = false;
  bool active_ = false;  // between Play and Stop, paused or not
  bool includeStart_ = true;
  double time_ = 0;
  uint64_t version_ = 0;  // bumped by every play, pause, stop and jump
  ClipEventSender sender_;
};

}  // namespace engine
