#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/economy/MusicType.h"
#include "toolkit/sound/SoundPlayer.h"

namespace farm {

// The one background-music player of the run, on the persistent object "MusicPlayer": switches
// between the map, farm yard and minigame music, over an ambient sound that starts with the
// first music and is never stopped.
class MusicPlayer : public engine::Component {
  ENGINE_TYPE(MusicPlayer, engine::Component)

 public:
  static constexpr const char* playerName = "MusicPlayer";
  static constexpr const char* musicPath = "BackgroundMusicPlayers/";

  // Created with its persistent object on first access.
  static MusicPlayer* Instance();
  // The music's sound player, made from the template "BackgroundMusicPlayers/BGM" on first use;
  // null (with a warning) while the template is missing.
  QZCommon::SoundPlayer* Player();

  // Changes the music when the type differs from the playing one; the first call also starts
  // the ambient sound. Without the music template nothing plays and nothing changes.
  static void PlayMusic(MusicType musicType);
  // The playing music's volume, leaving a running fade to go on; nothing while no music plays.
  static void SetVolume(float volume);
  // The event id of the playing music; -1 for none.
  static int CurrentMusic();

  MusicType CurrentMusicType() const { return currentMusicType; }
  bool IsAmbientPlaying() const { return isAmbientPlaying; }

  void Start() override;
  void OnDestroy() override;

 private:
  void Play(MusicType musicType);

  MusicType currentMusicType = MusicType::None;
  bool isAmbientPlaying = false;
  engine::Ref<QZCommon::SoundPlayer> musicPlayer;
};

}  // namespace farm
