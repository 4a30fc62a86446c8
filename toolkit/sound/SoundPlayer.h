#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "toolkit/sound/SoundEvent.h"
#include "toolkit/sound/SoundEventIDGenerator.h"
#include "toolkit/sound/SoundEventPool.h"
#include "toolkit/sound/SoundList.h"

namespace QZCommon {

class SoundList;

using SoundPlayerHandler = engine::Event<bool>;

// Plays sounds by name from its sound lists. Every play starts a traceable sound event and returns
// its id (-1 when no list has the name). Belongs to the sound group or, with playMusic, the music
// group, each with a global mute switch.
class SoundPlayer : public engine::Component {
  ENGINE_TYPE(SoundPlayer, engine::Component)

 public:
  static void Reflect(engine::Fields<SoundPlayer>& f) {
    f.Add("playMusic", &SoundPlayer::playMusic)
        .Add("soundLists", &SoundPlayer::soundLists)
        .Add("soundEventPoolSize", &SoundPlayer::soundEventPoolSize)
        .Add("showHelp", &SoundPlayer::showHelp);
  }

  bool playMusic = false;
  std::vector<engine::Ref<SoundList>> soundLists;
  int soundEventPoolSize = 10;
  bool showHelp = false;

  int Play(const std::string& name);
  int Play(const std::string& name, engine::Transform* parent);
  int Play(const std::string& name, engine::Vector3 position);
  int Play(const std::string& name, engine::Transform* parent, engine::Vector3 position);
  // fadeout in seconds; -1 stands for the sound's own fade-out time.
  void Stop(int soundEventID, float fadeout);
  void Stop(const std::string& name, float fadeout);
  void StopAll();
  bool IsSoundPlaying(int soundEventID) const;
  bool IsSoundPlaying(const std::string& name) const;
  void SetVolume(int soundEventID, float volume, bool stopFade);
  void SetPitch(int soundEventID, float pitch);
  bool IsMuted() const { return mute; }

  static void ToggleSoundsMute(bool mute);
  static void ToggleMusicMute(bool mute);
  static bool SoundsMuted();
  static bool MusicMuted();
  static float RelativeVolume();
  // Clamped to 0..1.
  static void SetRelativeVolume(float volume);
  static SoundPlayerHandler& onSoundsMute();
  static SoundPlayerHandler& onMusicMute();

  // Raised with the id once a completed event has been cleaned up.
  engine::Event<int> OnSoundComplete;

  // A tracked event, for inspection; null when the id is not tracked.
  SoundInternal::SoundEvent* TrackedEvent(int soundEventID) const;
  const std::vector<int>& PendingStops() const { return soundEventsToStop; }

  void Awake() override;
  void Update() override;
  // The clean-up runs after every update of the frame.
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnMuteChanged(bool newMute);
  void OnEventComplete(SoundInternal::SoundEvent* soundEvent);
  bool WaitsForCleanUp(int id) const;

  std::unique_ptr<SoundInternal::SoundEventPool> soundEventPool;
  std::map<int, std::unique_ptr<SoundInternal::SoundEvent>> curPlayingTraceableSounds;
  std::vector<int> soundEventsToStop;
  SoundInternal::SoundEventIDGenerator eventIDGenerator;
  bool mute = false;
  bool initialized_ = false;
  engine::EventToken muteSubscription_;
};

}  // namespace QZCommon
