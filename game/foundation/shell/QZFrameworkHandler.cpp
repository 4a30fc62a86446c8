/*
 * Connects the framework's launch, settings and parent centre to the game for as long as the
 * component lives. Awake subscribes, launches the framework and then applies the stored sound
 * switches; later changes arrive through the settings event. Once the modules are up, the splash
 * is released and the game is told through CrossPromotionMessager. The same relay carries the
 * requests to show or leave the parent centre, which animStatus filters so that repeated requests
 * have no effect.
 */
#include "game/foundation/shell/QZFrameworkHandler.h"

#include "engine/core/Log.h"
#include "framework/root/QZBase.h"
#include "framework/root/QZBaseModuleCalls.h"
#include "framework/core/QZGameSettingsProxyManager.h"
#include "framework/starter/QZStarter.h"
#include "game/foundation/shell/CrossPromotionMessager.h"
#include "toolkit/sound/SoundPlayer.h"

namespace farm {

using QZ::Base::QZBase;
using QZ::Base::GameSettings::QZGameSettingsProxyManager;
using QZ::Base::GameSettings::QZGameSettingsProxySetting;

namespace {

// Kept in the world rather than in the component, so the flag outlasts this handler and its scene.
struct Session : engine::WorldService {
  bool weChatPopupSession = false;
};

}  // namespace

const char* CPAnimStatusName(QZFrameworkHandler::CPAnimStatus status) {
  switch (status) {
    case QZFrameworkHandler::CPAnimStatus::AnimIn: return "AnimIn";
    case QZFrameworkHandler::CPAnimStatus::AnimOut: return "AnimOut";
    case QZFrameworkHandler::CPAnimStatus::InstantIn: return "InstantIn";
    case QZFrameworkHandler::CPAnimStatus::InstantOut: return "InstantOut";
    case QZFrameworkHandler::CPAnimStatus::None: return "None";
  }
  // Reached only by a number cast to the enum that matches no enumerator.
  return "None";
}

bool& QZFrameworkHandler::WeChatPopupSession() { return engine::World::Current().Service<Session>().weChatPopupSession; }

void QZFrameworkHandler::Awake() {
  // Subscribing comes first, so a launch that completes at once still reaches the handler.
  StartListener();
  StartQZFramework();
  ApplySettings();
}

void QZFrameworkHandler::OnDestroy() {
  StopListener();
  // The next launch (the intro scene again) loads the parent centre again.
  QZ::Base::QZBaseModuleCalls::UnloadMyCenter();
}

void QZFrameworkHandler::StartListener() {
  Listen(CrossPromotionMessager::OnCPAnimIn(), [this] { CPAnimIn(); });
  Listen(CrossPromotionMessager::OnCPAnimOut(), [this] { CPAnimOut(); });
  Listen(CrossPromotionMessager::OnCPInstantIn(), [this] { CPInstantIn(); });
  Listen(CrossPromotionMessager::OnCPInstantOut(), [this] { CPInstantOut(); });
  if (QZBase* root = QZBase::Instance())
    root->OnUtilitiesAndModulesLaunched += {this, &QZFrameworkHandler::OnUtilitiesAndModulesLaunchedHandler};
  if (QZGameSettingsProxyManager* settings = QZGameSettingsProxyManager::Instance())
    settings->OnSettingChanged += {this, &QZFrameworkHandler::OnSettingsDataChangedWithTypeHandler};
}

// Removes the same object and method pairs that StartListener added; left in place, they would
// refer to a destroyed component.
void QZFrameworkHandler::StopListener() {
  // The relay's subscriptions end with this component on their own.
  if (QZBase* root = QZBase::ExistingInstance())
    root->OnUtilitiesAndModulesLaunched -= {this, &QZFrameworkHandler::OnUtilitiesAndModulesLaunchedHandler};
  if (QZGameSettingsProxyManager* settings = QZGameSettingsProxyManager::Instance())
    settings->OnSettingChanged -= {this, &QZFrameworkHandler::OnSettingsDataChangedWithTypeHandler};
}

void QZFrameworkHandler::StartQZFramework() {
  if (QZBase* root = QZBase::Instance()) root->LaunchUtilitiesAndModules();
}

void QZFrameworkHandler::ApplySettings() {
  QZGameSettingsProxyManager* settings = QZGameSettingsProxyManager::Instance();
  // Without a settings manager both switches count as off, so sounds and music are muted.
  SetSoundEnabled(settings && settings->GetSettingState(QZGameSettingsProxySetting::SFX));
  SetMusicEnabled(settings && settings->GetSettingState(QZGameSettingsProxySetting::Music));
}

// The switch says on and the sound player expects mute, hence the negation here and for music.
void QZFrameworkHandler::SetSoundEnabled(bool on) { QZCommon::SoundPlayer::ToggleSoundsMute(!on); }

void QZFrameworkHandler::SetMusicEnabled(bool on) { QZCommon::SoundPlayer::ToggleMusicMute(!on); }

void QZFrameworkHandler::OnSettingsDataChangedWithTypeHandler(QZGameSettingsProxySetting type, bool enable) {
  // Other setting types pass through without effect.
  if (type == QZGameSettingsProxySetting::Music) SetMusicEnabled(enable);
  else if (type == QZGameSettingsProxySetting::SFX) SetSoundEnabled(enable);
}

void QZFrameworkHandler::OnUtilitiesAndModulesLaunchedHandler() {
  // The splash goes before the game hears of the launch, and only if a starter is present at all.
  if (QZ::Starter::QZStarter::IsPresent()) QZ::Starter::QZStarter::Instance()->Release();
  CrossPromotionMessager::FrameworkLoaded();
}

void QZFrameworkHandler::CPAnimIn() {
  engine::Log::Info(std::string("Start CPAnimIn call, animStatus:") + CPAnimStatusName(animStatus));
  // Either kind of in blocks a second show until an out call changes the status. None counts as
  // neither in nor out, so the first request in either direction goes through.
  if (IsIn(animStatus)) return;
  QZ::Base::QZBaseModuleCalls::ShowMyCenter();
  animStatus = CPAnimStatus::AnimIn;
  engine::Log::Info("CPAnimIn called");
}

// Shows the centre by the same call as CPAnimIn; only the recorded status differs.
void QZFrameworkHandler::CPInstantIn() {
  if (IsIn(animStatus)) return;
  QZ::Base::QZBaseModuleCalls::ShowMyCenter();
  animStatus = CPAnimStatus::InstantIn;
}

// Hides nothing itself: it records the status, which lets the next in request show the centre
// again.
void QZFrameworkHandler::CPAnimOut() {
  if (IsOut(animStatus)) return;
  animStatus = CPAnimStatus::AnimOut;
}

void QZFrameworkHandler::CPInstantOut() {
  if (IsOut(animStatus)) return;
  animStatus = CPAnimStatus::InstantOut;
}

// Once the intro's first module has left the screen, the centre comes in by the animated path,
// with its guard against repeats.
void QZFrameworkHandler::InstanceOnInitialModuleIsOutOffScreen() {
  _instanceOnInitialModuleIsOutOffScreen = true;
  CPAnimIn();
}

}  // namespace farm
