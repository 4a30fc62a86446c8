/*
 * Runs one minigame's hut on the map: a locked one shows its price on a board, an unlocked one
 * pops up. Awake sets the locked look, Start waits for the page turn and listens for unlocks, and
 * OnTouch announces the selection. GameProgress is asked afresh each time, so no lock state is
 * stored here that could go stale.
 */
#include "game/foundation/minigame/MinigameSelector.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/animation/MapScreenPoppable.h"
#include "game/foundation/economy/GameProgress.h"
#include "game/foundation/economy/MapScreenMessenger.h"
#include "game/foundation/shell/AdControllerScript.h"
#include "game/foundation/shell/FarmLoader.h"
#include "game/foundation/shell/Helper.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"

namespace farm {

namespace {

constexpr const char* kTapSound = "Tap";

}  // namespace

MapScreenPoppable* MinigameSelector::Poppable() const { return GetComponent<MapScreenPoppable>(); }

void MinigameSelector::Awake() {
  // Loaded now, so the first touch on any hut has an advert ready.
  if (AdControllerScript* ads = AdControllerScript::OnAdsObject()) ads->RequestInterstitial();
  // Subscribed before the early return below, so locked and unlocked huts both react to touches.
  if (raycastReceiver) Listen(raycastReceiver->OnTouch, [this](QZCommon::QZRaycastHit) { OnTouch(); });
  if (GameProgress::IsMinigameUnlocked(minigameType)) return;
  // The icon is shrunk to nothing until HidePrice scales it back to 1.
  if (icon) icon->SetLocalScale(engine::Vector3::Zero());
  ShowPrice(0.0f);
}

void MinigameSelector::Start() {
  if (MapScreenMessenger* messenger = MapScreenMessenger::Instance()) {
    Listen(messenger->OnMinigameUnlocked, [this](MinigameTypes unlocked) { OnMinigameUnlocked(unlocked); });
    Listen(messenger->OnMumboAppeared, [this] { OnMumboAppeared(); });
  }
  // With no load running there may be no out-complete event to wait for, so the pop-up happens at
  // once.
  if (!FarmLoader::IsLoading()) {
    OnLoaderDone();
    return;
  }
  Listen(FarmLoader::OnLoadAnimationOutComplete(), [this](FarmLoader*) { OnLoaderDone(); });
}

void MinigameSelector::OnLoaderDone() {
  if (!GameProgress::IsMinigameUnlocked(minigameType)) return;
  if (MapScreenPoppable* poppable = Poppable()) poppable->PopUp(loadedPopTime);
}

void MinigameSelector::ShowPrice(float time) {
  if (!display) return;
  display->GetSceneObject()->SetActive(true);
  // The display is activated first and then given the value; Awake passes time 0, as nothing needs
  // to count up on entry.
  display->SetValue(GameProgress::GetPriceToUnlockMinigame(), time, engine::Ease::OutQuad);
}

void MinigameSelector::HidePrice(float time) {
  // With a time of 0.01 or less the icon is left at its present scale and only the price goes
  // away.
  if (icon && time > 0.01f) engine::Tweens::Scale(icon.Get(), 1.0f, time);
  if (display) display->GetSceneObject()->SetActive(false);
}

void MinigameSelector::OnMinigameUnlocked(MinigameTypes unlocked) {
  if (unlocked == minigameType) {
    if (MapScreenPoppable* poppable = Poppable()) poppable->PopUp(unlockPopTime);
    // The delayed call may come after the hut is gone, hence the reference test inside it.
    engine::Ref<MinigameSelector> self(this);
    Helper::Invoke(this, [self] {
      if (self) self->PlayParticles();
    }, particleDelay);
    HidePrice(hidePriceTime);
    return;
  }
  // Another hut was unlocked. The price takes no minigame type and is thus common to all huts, so
  // a board still on show counts to the new amount.
  if (display && display->IsActiveAndEnabled()) {
    display->SetValue(GameProgress::GetPriceToUnlockMinigame(), repriceTime, engine::Ease::OutQuad);
  }
}

void MinigameSelector::PlayParticles() {
  if (!paticles) return;
  // Covers the systems on child objects too, so an effect built from several parts starts
  // together.
  for (auto* system : paticles->GetSceneObject()->GetComponentsInChildren<engine::ParticleSystem>()) system->Play();
}

void MinigameSelector::OnMumboAppeared() {
  // Draws the eye to huts that can still be bought; unlocked ones stay still.
  if (!GameProgress::IsMinigameUnlocked(minigameType)) ShakeBoard();
}

void MinigameSelector::ShakeBoard() {
  // A running shake is left to end, so quick touches do not pile up jolts.
  if (!board || engine::Tweens::IsTweening(board.Get())) return;
  engine::Tweens::ShakeScale(board.Get(), boardShakeTime, engine::Vector3(0.3f, 0.3f, 0.0f), 8, 30.0f);
}

void MinigameSelector::OnTouch() {
  // Shown also while a scene change runs: the page covers the screen then anyway.
  if (AdControllerScript* ads = AdControllerScript::OnAdsObject()) ads->ShowInterstitial();
  if (FarmLoader::IsLoading()) return;
  // Sent for locked huts as well, so listeners have to check the lock themselves.
  if (MapScreenMessenger* messenger = MapScreenMessenger::Instance()) messenger->SelectMinigame(minigameType);
  if (GameProgress::IsMinigameUnlocked(minigameType)) {
    if (MapScreenPoppable* poppable = Poppable()) poppable->ShowFeedback();
  }
  ShakeBoard();
  // Quick touches do not stack the sound: a new one starts only after the last has ended.
  if (!MinigameSoundPlayer::IsSoundPlaying(kTapSound)) MinigameSoundPlayer::Play(kTapSound);
}

}  // namespace farm
