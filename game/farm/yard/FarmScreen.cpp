/*
 * Runs the yard from opening to leaving. Start connects the events, then the opening waits for the
 * page to turn away, or follows at once if nothing is loading. The opening splits the inventory:
 * stalls get their stock without the new goods, and quazo gets the stall that the first new good
 * belongs to. The new goods are cleared only in OnDestroy, followed by the save, so both sides
 * work from the same list while the yard is up.
 */
#include "game/farm/yard/FarmScreen.h"

#include <algorithm>

#include "engine/anim/AnimationState.h"
#include "game/foundation/economy/FarmScreenMessenger.h"
#include "game/foundation/economy/InventoryData.h"
#include "game/foundation/economy/InventoryManager.h"
#include "game/foundation/shell/AdControllerScript.h"
#include "game/foundation/shell/FarmLoader.h"
#include "game/foundation/shell/HomeButton.h"

namespace farm {

void FarmScreen::Awake() { PlayAll(idleAnimationName); }

void FarmScreen::PlayAll(const char* clip) {
  for (const auto& animation : popUpAnimations) {
    if (animation) animation->Play(clip);
  }
  if (farmPopUpAnimation) farmPopUpAnimation->Play(clip);
}

void FarmScreen::Start() {
  if (AdControllerScript* ads = AdControllerScript::OnAdsObject()) {
    ads->ShowBanner();
    ads->RequestInterstitial();
  }
  // The loader's and the home button's events outlive the scene, so their handlers come off by
  // token when the yard goes.
  homeButtonToken = HomeButton::OnHomeButtonTapped().Add(this, [this] { OnHomeButtonTapped(); });
  if (FarmScreenMessenger* messenger = FarmScreenMessenger::Instance()) {
    Listen(messenger->OnStartMinigame, [this](MinigameTypes type) { OnStartMinigame(type); });
    Listen(messenger->OnServedCustomers, [this] { OnServedCustomers(); });
  }
  // The completion event is only worth waiting for while a load is running; otherwise the yard
  // opens directly.
  if (FarmLoader::IsLoading()) {
    loaderToken = FarmLoader::OnLoadAnimationOutComplete().Add(this, [this](FarmLoader*) { OnLoadAnimationOutComplete(); });
  } else {
    OnLoadAnimationOutComplete();
  }
}

void FarmScreen::OnDestroy() {
  HomeButton::OnHomeButtonTapped().Remove(homeButtonToken);
  FarmLoader::OnLoadAnimationOutComplete().Remove(loaderToken);
  InventoryManager::CleanNewGoods();
  InventoryManager::SaveInventory();
}

void FarmScreen::OnLoadAnimationOutComplete() {
  // The opening happens once; a second pass would fill the stalls again and restart the delivery.
  if (opened) return;
  opened = true;
  FarmLoader::OnLoadAnimationOutComplete().Remove(loaderToken);
  HomeButton::Show();
  PlayAll(popUpAnimationName);
  // Without the clip's state the delay stays 0, so the animated-in message is still sent.
  float shownAfter = 0.0f;
  if (farmPopUpAnimation) {
    if (engine::AnimationState* state = farmPopUpAnimation->GetState(popUpAnimationName)) shownAfter = state->Length();
  }
  Helper::Invoke(this, [this] { RaiseFarmAnimatedIn(); }, shownAfter);

  for (size_t g = 0; g < stalls.size(); ++g) {
    // A null stall is skipped but keeps its slot, so the stalls after it still match their
    // GoodTypes value.
    if (FarmStall* stall = stalls[g].Get()) stall->Initialize(GetGoodsForStall(static_cast<GoodTypes>(g)));
  }
  if (quazo) quazo->Initalize(GetStallForQuazo());
}

void FarmScreen::RaiseFarmAnimatedIn() {
  if (FarmScreenMessenger* messenger = FarmScreenMessenger::Instance()) messenger->FarmAnimatedIn();
}

// Filters a list of its own, so the inventory keeps all its goods. Goods are matched by pointer,
// not by content: with stock A, B, C and C new, the stall gets A and B.
FarmScreen::GoodList FarmScreen::GetGoodsForStall(GoodTypes type) const {
  GoodList goods = InventoryManager::GetInventory()->GetGoodsOfType(type);
  if (!HasNewGoods()) return goods;
  const auto newGoods = InventoryManager::NewGoods();
  std::erase_if(goods, [&](const std::shared_ptr<GoodData>& good) {
    return std::find(newGoods->begin(), newGoods->end(), good) != newGoods->end();
  });
  return goods;
}

FarmStall* FarmScreen::GetStallForQuazo() const {
  if (!HasNewGoods()) return nullptr;
  const auto& first = InventoryManager::NewGoods()->front();
  if (!first) return nullptr;
  // Only the first new good picks the stall, even if later ones are of another kind. A kind
  // without a slot, such as value 5 with four stalls, gives null, and quazo then just stands.
  const auto index = static_cast<size_t>(first->GoodType());
  return index < stalls.size() ? stalls[index].Get() : nullptr;
}

bool FarmScreen::HasNewGoods() const {
  const auto newGoods = InventoryManager::NewGoods();
  return newGoods && !newGoods->empty();
}

void FarmScreen::OnHomeButtonTapped() { FarmLoader::LoadMapScreen(); }

void FarmScreen::OnStartMinigame(MinigameTypes type) { FarmLoader::LoadScene(type); }

void FarmScreen::OnServedCustomers() {
  Helper::Invoke(this, [] { HomeButton::ShowHint(); }, homeButtonHintDelay);
}

}  // namespace farm
