/*
 * Forwards the promotion page's switches to the shared settings manager and its page changes to
 * the scene loader. The getters read the manager's values in memory, while each setter also stores
 * the new value.
 */
#include "game/foundation/shell/FarmCPConnector.h"

#include "game/foundation/shell/FarmLoader.h"
#include "game/foundation/shell/FarmSettingsManager.h"
#include "toolkit/sound/SoundPlayer.h"

namespace farm {

bool FarmCPConnector::GetShowPromotion() const { return FarmSettingsManager::Instance().promoEnabled; }

void FarmCPConnector::SetShowPromotion(bool on) { FarmSettingsManager::Instance().SavePromoEnabled(on); }

bool FarmCPConnector::GetSoundEnabled() const { return FarmSettingsManager::Instance().soundEnabled; }

void FarmCPConnector::SetSoundEnabled(bool on) {
  FarmSettingsManager::Instance().SaveSoundEnabled(on);
  // The player is told the opposite of the setting: sounds on means mute off, so true becomes
  // false here.
  QZCommon::SoundPlayer::ToggleSoundsMute(!on);
}

bool FarmCPConnector::GetMusicEnabled() const { return FarmSettingsManager::Instance().musicEnabled; }

void FarmCPConnector::SetMusicEnabled(bool on) {
  FarmSettingsManager::Instance().SaveMusicEnabled(on);
  QZCommon::SoundPlayer::ToggleMusicMute(!on);
}

void FarmCPConnector::CloseParentsPage() { FarmLoader::LoadStartScreen(); }

void FarmCPConnector::OpenParentsPageLandscape() { FarmLoader::LoadScene("CsParentsPageLandscape"); }

void FarmCPConnector::EnableTestMode() {
  // Calling an empty std::function throws, so an unset handler is skipped.
  if (OnEnableTestMode) OnEnableTestMode();
}

}  // namespace farm
