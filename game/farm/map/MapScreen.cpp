/*
 * Runs the map scene's shell around the page turn. Start asks for an advert and then reveals the
 * buttons, at once when no page is turning or else when the loader reports that the turn is over.
 * Tapping home shows the advert and loads the intro.
 */
#include "game/farm/map/MapScreen.h"

#include "game/foundation/economy/CurrencyCounter.h"
#include "game/foundation/economy/GameProgress.h"
#include "game/foundation/shell/AdControllerScript.h"
#include "game/foundation/shell/FarmLoader.h"
#include "game/foundation/shell/HomeButton.h"
#include "game/foundation/shell/Settings.h"

namespace farm {

void MapScreen::Awake() {
  Listen(HomeButton::OnHomeButtonTapped(), [this] { OnHomeButtonTapped(); });
}

void MapScreen::Start() {
  if (AdControllerScript* ads = AdControllerScript::OnAdsObject()) ads->RequestInterstitial();
  if (!FarmLoader::IsLoading()) {
    OnPageTurnedAway();
    return;
  }
  // The token is kept so that the handler, which captures this object, can be removed after its
  // first call or on destruction.
  pageTurnedAway = FarmLoader::OnLoadAnimationOutComplete().Add(this, [this](FarmLoader*) { OnPageTurnedAway(); });
}

void MapScreen::OnDestroy() { FarmLoader::OnLoadAnimationOutComplete().Remove(pageTurnedAway); }

void MapScreen::OnPageTurnedAway() {
  // Later page turns belong to other scenes.
  FarmLoader::OnLoadAnimationOutComplete().Remove(pageTurnedAway);
  pageTurnedAway = {};
  HomeButton::Show();
  // Coins serve no further unlock once every minigame is open, so the counter stays hidden then.
  if (!GameProgress::IsEveryMinigameUnlocked()) CurrencyCounter::Show();
}

void MapScreen::OnHomeButtonTapped() {
  if (AdControllerScript* ads = AdControllerScript::OnAdsObject()) ads->ShowInterstitial();
  FarmLoader::LoadScene(Settings::IntroScene);
  CurrencyCounter::Hide();
}

}  // namespace farm
