/*
 * Plays one voice clip at a time through a single audio source on a persistent object, chosen by
 * language and subject to the SFX setting. PlaySFX activates the object, starts the clip and hands
 * out an id; StopCurrent undoes all of that. Update watches for the clip's natural end and reports
 * its id to listeners.
 */
#include "framework/language/QZBaseSFXPlayer.h"

#include <limits>

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/PersistentSingleton.h"
#include "framework/core/QZBaseRoot.h"
#include "framework/core/QZGameSettingsProxyManager.h"
#include "framework/core/config/QZBaseRuntimeCoreData.h"
#include "framework/language/QZBaseLanguageManager.h"

namespace QZ::Base::SFXPlayer {

using GameSettings::QZGameSettingsProxyManager;
using GameSettings::QZGameSettingsProxySetting;

QZBaseSFXPlayer* QZBaseSFXPlayer::Instance() {
  return engine::PersistentSingleton<QZBaseSFXPlayer>::Instance(
      CLASS_NAME, [](engine::SceneObject& object) { object.AddComponent<engine::AudioSource>()->playOnAwake = false; },
      [](QZBaseSFXPlayer& player) { player.Initialize(); });
}

void QZBaseSFXPlayer::Initialize() {
  engine::SceneObject* object = GetSceneObject();
  object->SetActive(false);
  _audioSource = object->GetComponent<engine::AudioSource>();
  _audioSource->playOnAwake = false;
  // The switch lives with the root's game-settings relay.
  settings = QZGameSettingsProxyManager::Instance();
  // Without a relay the root is made and the relay asked for once more. If there is still none,
  // the player works on without following the setting.
  if (!settings) {
    QZBaseRoot::Ensure();
    settings = QZGameSettingsProxyManager::Instance();
  }
  if (!settings) return;
  _canPlaySFX = settings->GetSettingState(QZGameSettingsProxySetting::SFX);
  settings->OnSettingChanged.Add(
      Callback<QZGameSettingsProxySetting, bool>(this, &QZBaseSFXPlayer::HandleSettingChanged));
}

void QZBaseSFXPlayer::OnDestroy() {
  // The relay may have gone or been replaced by now, so the handler is removed only while the
  // stored one is still current.
  if (settings && settings == QZGameSettingsProxyManager::Instance()) {
    settings->OnSettingChanged.Remove(
        Callback<QZGameSettingsProxySetting, bool>(this, &QZBaseSFXPlayer::HandleSettingChanged));
  }
  settings = nullptr;
}

void QZBaseSFXPlayer::HandleSettingChanged(QZGameSettingsProxySetting setting, bool state) {
  if (setting != QZGameSettingsProxySetting::SFX) return;
  // Turning the setting off also cuts a clip that was started with ignoreGameSFXState.
  if (!state) StopCurrent();
  _canPlaySFX = state;
}

int QZBaseSFXPlayer::PlaySFX(const std::shared_ptr<engine::AudioClip>& clip, bool ignoreGameSFXState) {
  // Tested before StopCurrent, so a refused request leaves the clip that is playing alone.
  if (!clip || (!_canPlaySFX && !ignoreGameSFXState)) return EmptySoundID;
  StopCurrent();
  // StopCurrent has just deactivated the object, so it has to be activated again before Play.
  GetSceneObject()->SetActive(true);
  _audioSource->clip = clip;
  _audioSource->Play();
  // Ids start at 0, so none can be mistaken for the -1 of a refused request.
  currentSoundID = engine::World::Current().GetRandom().Range(0, std::numeric_limits<int>::max());
  return currentSoundID;
}

std::string QZBaseSFXPlayer::LocalizedClipPath(const std::string& folder, const std::string& suffix) {
  Language::QZBaseLanguageManager& language = Language::QZBaseLanguageManager::Instance();
  // For British English, folder "ParentalGuidance" and an empty suffix this gives
  // "ParentalGuidance/English".
  const std::string name =
      language.IsCurrentLanguageEnglish() ? "English" : Language::QZBaseLanguageNames::Name(language.Language());
  return folder + "/" + name + suffix;
}

int QZBaseSFXPlayer::PlayLocalizedSFX(const std::string& sfxResourcesFolderPath, bool ignoreGameSFXState) {
  return PlayLocalizedSFX(sfxResourcesFolderPath, "", ignoreGameSFXState);
}

int QZBaseSFXPlayer::PlayLocalizedSFX(const std::string& sfxResourcesFolderPath, const std::string& suffix,
                                      bool ignoreGameSFXState) {
  auto clip = engine::Resources::Get().Load<engine::AudioClip>(LocalizedClipPath(sfxResourcesFolderPath, suffix));
  return PlaySFX(clip, ignoreGameSFXState);
}

// An id from an earlier clip does nothing, so a late stop cannot cut off its successor.
void QZBaseSFXPlayer::StopSFX(int id) {
  if (currentSoundID == EmptySoundID || id != currentSoundID) return;
  StopCurrent();
}

void QZBaseSFXPlayer::StopCurrent() {
  _audioSource->Stop();
  currentSoundID = EmptySoundID;
  _audioSource->clip = nullptr;
  GetSceneObject()->SetActive(false);
}

// Only a clip that runs out by itself is reported here; one ended by StopSFX, the setting or a new
// clip ends without the event.
void QZBaseSFXPlayer::Update() {
  if (_audioSource->IsPlaying()) return;
  // Reset before reporting, so a listener may start the next clip from its callback.
  const int ended = currentSoundID;
  StopCurrent();
  onSFXPlaybackComplete.Invoke(ended);
}

}  // namespace QZ::Base::SFXPlayer
