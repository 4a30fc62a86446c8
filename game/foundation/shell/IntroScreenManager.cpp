/*
 * Drives the intro screen from its first frame to the load of the map. Awake checks the save and,
 * if a page turn is still running, puts off the play button's touch listener and pulse until the
 * page has gone. The framework may report before or after that moment, so StartPostCutscene can
 * run more than once and guards its one-time part with a flag. Pressing play stops the pulse,
 * hides the corner button and starts the load, after which further presses are ignored.
 */
#include "game/foundation/shell/IntroScreenManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"
#include "engine/tween/Tweens.h"
#include "framework/root/QZBase.h"
#include "framework/root/QZBaseModuleCalls.h"
#include "framework/ui/popups/QZGenericPopupManager.h"
#include "game/foundation/economy/CollectionDataManager.h"
#include "game/foundation/economy/CustomerAnimalDataManager.h"
#include "game/foundation/economy/GameProgress.h"
#include "game/foundation/economy/InventoryManager.h"
#include "game/foundation/shell/AdControllerScript.h"
#include "game/foundation/shell/CrossPromotionMessager.h"
#include "game/foundation/shell/FarmLoader.h"
#include "game/foundation/shell/FarmMessages.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/foundation/shell/MusicPlayer.h"
#include "game/foundation/shell/Settings.h"
#include "toolkit/utilities/QZQuazoDebug.h"

namespace farm {

namespace {

// Held by the world and not by the screen, so the value survives leaving the intro and coming back
// to it.
struct Run : engine::WorldService {
  bool firstRun = true;
};

}  // namespace

bool& IntroScreenManager::_firstRun() { return engine::World::Current().Service<Run>().firstRun; }

void IntroScreenManager::Awake() {
  // The banner is only requested here; Start shows it and then requests the interstitial that the
  // back key and quitting use.
  if (AdControllerScript* ads = AdControllerScript::OnAdsObject()) ads->RequestBanner();
  Listen(CrossPromotionMessager::OnFrameworkLoaded(), [this] { FrameworkLoaded(); });
  CheckSaveData();
  // While the loader's page is still turning, taps and the pulse wait for its out animation;
  // without a load in progress, no such event is awaited and the screen starts directly.
  if (FarmLoader::IsLoading()) {
    Listen(FarmLoader::OnLoadAnimationOutComplete(), [this](FarmLoader* loader) { OnAnimatedOut(loader); });
    return;
  }
  StartPostCutscene();
}

void IntroScreenManager::Start() {
  if (AdControllerScript* ads = AdControllerScript::OnAdsObject()) {
    ads->ShowBanner();
    ads->RequestInterstitial();
  }
  MusicPlayer::PlayMusic(MusicType::Map);
  PlayButtonTransform();
  // Back on the intro, the framework is launched again from the handler's Awake and may report
  // before this screen listened.
  if (!isFrameworkLoaded && CrossPromotionMessager::HasFrameworkLoaded()) FrameworkLoaded();
}

engine::Transform* IntroScreenManager::PlayButtonTransform() {
  // Taken from the button the first time it is needed: the pulse may start before Start.
  if (!playBtnTransform) {
    if (QZCommon::QZRaycastReceiver* button = playBtn.Get()) playBtnTransform = button->GetTransform();
  }
  return playBtnTransform.Get();
}

void IntroScreenManager::CheckSaveData() {
  // An outdated save is not converted: the inventory, collections and customer animals are all
  // reset before new save data is generated, so the player's progress in them is lost.
  if (GameProgress::IsSavingUpToDate()) return;
  engine::Log::Info("The saved data is of another version; starting with new save data.");
  InventoryManager::ResetData();
  CollectionDataManager::ResetData();
  CustomerAnimalDataManager::ResetData();
  GameProgress::GenerateNewSaveData();
}

void IntroScreenManager::OnAnimatedOut(FarmLoader*) {
  // Once per page turn; a later turn belongs to a later screen.
  if (playSubscribed) return;
  StartPostCutscene();
}

void IntroScreenManager::StartPostCutscene() {
  // The page turn and the framework's report can both lead here. Without this flag the second call
  // would add another listener, and one tap would be handled twice.
  if (!playSubscribed) {
    if (QZCommon::QZRaycastReceiver* button = playBtn.Get()) {
      Listen(button->OnTouchAndRelease, [this](QZCommon::QZRaycastHit hit) { OnPressedPlay(hit); });
      playSubscribed = true;
    }
  }
  // If the framework has not reported yet, the corner button is left out here and FrameworkLoaded
  // brings it in later.
  if (isFrameworkLoaded) CrossPromotionMessager::CPAnimIn();
  StartButtonHint();
}

void IntroScreenManager::StartButtonHint() {
  engine::Transform* button = PlayButtonTransform();
  // Once play has been pressed the pulse must not start again, as it would fight the press
  // animation over the same scale.
  if (!button || isLoading) return;
  // One pulse at a time: a second start replaces the first.
  if (playBtnSequence.IsActive()) playBtnSequence.Kill();
  // One pass lasts 2.4 seconds: 1.2 to shrink to 0.9 and 1.2 to grow to 1.2. The yoyo loop then
  // plays it backwards and forwards until the sequence is killed.
  playBtnSequence = engine::Tweens::NewSequence()
                        .Append(engine::Tweens::Scale(button, PulseSmall, PulseDuration).SetEase(engine::Ease::InOutQuad))
                        .Append(engine::Tweens::Scale(button, PulseLarge, PulseDuration).SetEase(engine::Ease::InOutQuad))
                        .SetLoops(-1, engine::LoopType::Yoyo);
  engine::Log::Info("IntroScene: the play button pulses, waiting for a tap.");
}

void IntroScreenManager::FrameworkLoaded() {
  // The event and the check in Start can both report the same load; only the first counts.
  if (isFrameworkLoaded) return;
  engine::Log::Info("FrameworkLoaded");
  // Must be set before StartPostCutscene, which reads it to decide whether to bring in the corner
  // button.
  isFrameworkLoaded = true;
  FarmMessages::LaunchLocalizedMessage();
  // Until play has been pressed in this run the corner button comes in animated; on later visits
  // it appears at once.
  if (_firstRun()) StartPostCutscene();
  else CrossPromotionMessager::CPInstantIn();
}

void IntroScreenManager::OnPressedPlay(QZCommon::QZRaycastHit) {
  if (isLoading || QZ::Base::QZBase::IsOnScreen()) return;
  engine::Transform* button = PlayButtonTransform();
  if (playBtnSequence.IsActive()) playBtnSequence.Kill();
  // Clears other tweens on the button as well as the pulse, so that nothing else drives its scale
  // during the press animation.
  if (button) engine::Tweens::Kill(button);
  CrossPromotionMessager::CPAnimOut();
  QZ::Base::QZBaseModuleCalls::HideMyCenter();
  MinigameSoundPlayer::Play("StartButton");
  if (button) {
    // The load starts while the button is still shrinking, so the screen may be gone when the
    // tween ends; the reference is checked before use.
    engine::Ref<IntroScreenManager> self(this);
    engine::Tweens::Scale(button, PressedScale, PressDuration).OnComplete([self] {
      if (IntroScreenManager* intro = self.Get()) intro->OnScaledDownPlayBtn();
    });
  }
  engine::Log::Info("IntroScene: play pressed, loading MapScreen.");
  FarmLoader::LoadMapScreen();
  // Nothing in this class sets it back to false, so one screen starts at most one load from this
  // button.
  isLoading = true;
  _firstRun() = false;
}

// Second half of the press: the button went to 0.7 in 0.6 seconds and returns to full size in
// another 0.6.
void IntroScreenManager::OnScaledDownPlayBtn() {
  if (engine::Transform* button = PlayButtonTransform()) engine::Tweens::Scale(button, 1.0f, PressDuration);
}

void IntroScreenManager::Update() {
  // While the framework has its own panel on screen, the back key is left to that panel.
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || QZ::Base::QZBase::IsOnScreen()) return;
  AskToQuit();
}

void IntroScreenManager::AskToQuit() {
  if (AdControllerScript* ads = AdControllerScript::Ins()) ads->ShowInterstitial();
  engine::Log::Info("IntroScene: the back key asks whether to quit.");
  QZ::Base::UI::QZGenericPopupConfiguration question(
      FarmMessages::GetLocalizedMessage(FarmMessages::QuitConfirm), FarmMessages::GetLocalizedMessage(FarmMessages::OK),
      FarmMessages::GetLocalizedMessage(FarmMessages::Cancel), QZ::Base::UI::HeaderIcons::Bimble_Annoyed, true, false);
  // The answer arrives through a callback, possibly after this screen is gone, in which case it is
  // ignored.
  engine::Ref<IntroScreenManager> self(this);
  QZ::Base::UI::QZGenericPopupManager::ShowPopup(question, QZ::Base::Callback<bool>([self](bool quit) {
    IntroScreenManager* intro = self.Get();
    if (!intro) return;
    if (!quit) {
      engine::Log::Info("IntroScene: staying.");
      return;
    }
    intro->QuitApplication();
  }));
}

void IntroScreenManager::QuitApplication() {
  if (AdControllerScript* ads = AdControllerScript::Ins()) ads->ShowInterstitial();
  engine::Log::Info("IntroScene: quitting.");
  engine::Application::Quit();
}

void IntroScreenManager::ShowCP() { CrossPromotionMessager::CPAnimIn(); }

void IntroScreenManager::ShowCPInstant() { CrossPromotionMessager::CPInstantIn(); }

void IntroScreenManager::HideCP() { CrossPromotionMessager::CPAnimOut(); }

void IntroScreenManager::OnEnableTestMode() {
  Settings::SetTestModeOn(true);
  // Test mode is on at once, while the debug console follows a second later from a routine on this
  // component.
  StartRoutine(EnableDebugConsoleLater());
}

engine::Routine IntroScreenManager::EnableDebugConsoleLater() {
  co_await engine::Seconds(DebugConsoleDelay);
  QZCommon::QZQuazoDebug::EnableDebugging();
}

}  // namespace farm
