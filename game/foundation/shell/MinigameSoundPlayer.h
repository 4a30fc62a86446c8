#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "toolkit/sound/SoundPlayer.h"

namespace farm {

// The sound service of a game scene: wraps the scene's sound player so that game code plays,
// stops and asks about sounds by name without holding it. The last one created is the live
// service until it is destroyed. Every static operation does nothing (or answers -1 / false)
// while there is no service.
class MinigameSoundPlayer : public engine::Component {
  ENGINE_TYPE(MinigameSoundPlayer, engine::Component)

 public:
  static void Reflect(engine::Fields<MinigameSoundPlayer>& f) { f.Add("soundsPlayer", &MinigameSoundPlayer::soundsPlayer); }

  engine::Ref<QZCommon::SoundPlayer> soundsPlayer;

  static MinigameSoundPlayer* Instance();

  static int Play(const std::string& name);
  // fadeout -1 uses the sound's own fade-out time.
  static void Stop(int soundEventID, float fadeout = -1.0f);
  // Every playing event of the name.
  static void Stop(const std::string& name, float fadeout = -1.0f);
  static bool IsSoundPlaying(int soundEventID);
  static bool IsSoundPlaying(const std::string& name);
  static void SetVolume(int soundEventID, float volume, bool stopFade);
  static void SetPitch(int soundEventID, float pitch);

  QZCommon::SoundPlayer* Player() const { return soundsPlayer.Get(); }

  // The scene loader calls this once its page covers the screen: every sound of the old scene
  // fades out with its own fade-out time before the next scene loads.
  void OnLoadAnimationInComplete();

  void Awake() override;
  void OnDestroy() override;
  bool IsBehaviour() const override { return false; }

 private:
  static QZCommon::SoundPlayer* LivePlayer();
};

}  // namespace farm
