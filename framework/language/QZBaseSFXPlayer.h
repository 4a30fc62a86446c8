#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/World.h"
#include "framework/core/Action.h"
#include "framework/core/QZGameSettingsProxySetting.h"

namespace QZ::Base::GameSettings {
class QZGameSettingsProxyManager;
}

namespace QZ::Base::SFXPlayer {

// The framework's single-voice player: one clip at a time, on a hidden object "QZBaseSFXPlayer"
// that is active only while a clip plays. It honours the game's sound-effects switch unless told to
// ignore it and picks localised clips by the run's language. Main thread only.
class QZBaseSFXPlayer : public engine::Component {
  ENGINE_TYPE(QZBaseSFXPlayer, engine::Component)

 public:
  static constexpr int EmptySoundID = -1;
  inline static const std::string CLASS_NAME = "QZBaseSFXPlayer";

  // The player, made with its object and initialised on first access.
  static QZBaseSFXPlayer* Instance();

  // Plays the clip in place of any other; the new id, or -1 when the clip is missing or sound
  // effects are off and not ignored.
  int PlaySFX(const std::shared_ptr<engine::AudioClip>& clip, bool ignoreGameSFXState);
  // Plays "<folder>/<language><suffix>", where every English variant is "English"; -1 when missing.
  int PlayLocalizedSFX(const std::string& sfxResourcesFolderPath, bool ignoreGameSFXState);
  int PlayLocalizedSFX(const std::string& sfxResourcesFolderPath, const std::string& suffix, bool ignoreGameSFXState);
  // Stops the clip when it plays and has that id; nothing is reported.
  void StopSFX(int id);

  int CurrentSoundID() const { return currentSoundID; }
  // Raised with the id of a clip that played to its end (not for stopped or replaced ones).
  Action<int>& OnSFXPlaybackComplete() { return onSFXPlaybackComplete; }

  // The resource path of a localised clip for the run's language.
  static std::string LocalizedClipPath(const std::string& folder, const std::string& suffix);

  void Update() override;
  void OnDestroy() override;

 private:
  void Initialize();
  void HandleSettingChanged(GameSettings::QZGameSettingsProxySetting setting, bool state);
  void StopCurrent();

  engine::AudioSource* _audioSource = nullptr;
  bool _canPlaySFX = false;
  int currentSoundID = EmptySoundID;
  Action<int> onSFXPlaybackComplete;
  GameSettings::QZGameSettingsProxyManager* settings = nullptr;
};

}  // namespace QZ::Base::SFXPlayer
