/*
 * Runs one stall from the opening of the yard to its last sale. Initialize only stores the goods
 * and subscribes; the animated-in signal then starts the coroutine that stacks them one by one,
 * and its last step picks the top filled slot as enabledItem. That reference steers the rest: a
 * touch goes to its drag and a reminder makes it hop, while without it the sign or the minigame
 * takes over. RemoveItem, called by a slot whose good a customer took, shortens the list and then
 * picks the next top item or shows the sign.
 */
#include "game/farm/yard/FarmStall.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/economy/FarmScreenMessenger.h"
#include "game/foundation/economy/GameProgress.h"
#include "game/foundation/economy/InventoryManager.h"
#include "game/foundation/shell/AdControllerScript.h"
#include "game/foundation/shell/Helper.h"
#include "game/foundation/shell/HomeButton.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/farm/yard/FarmScreenSounds.h"
#include "toolkit/input/QZDrag.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace farm {

MinigameTypes FarmStall::MinigameOf(GoodTypes type) {
  // There is no default case, so a compiler's switch warning can point at a good added to
  // GoodTypes without a line here.
  switch (type) {
    case GoodTypes::Bread: return MinigameTypes::Bread;
    case GoodTypes::Jam: return MinigameTypes::Jam;
    case GoodTypes::Honey: return MinigameTypes::Honey;
    case GoodTypes::Salad: return MinigameTypes::Salad;
    case GoodTypes::Eggs: return MinigameTypes::Eggs;
    case GoodTypes::Milk: return MinigameTypes::Milk;
  }
  return MinigameTypes::Bread;
}

// Has to run before the animated-in signal, since it makes both subscriptions; without a messenger
// the goods are kept but the signal cannot start the fill.
void FarmStall::Initialize(GoodList goods) {
  if (AdControllerScript* ads = AdControllerScript::OnAdsObject()) ads->RequestInterstitial();
  goodsList = std::move(goods);
  FarmScreenMessenger* messenger = FarmScreenMessenger::Instance();
  if (!messenger) return;
  Listen(messenger->OnFarmAnimatedIn, [this] { OnFarmAnimatedIn(); });
  Listen(messenger->OnRemindRequestedGood, [this](GoodTypes type) { OnRemindRequestedGood(type); });
}

void FarmStall::OnFarmAnimatedIn() {
  // The yard raises it once; a second raise must not fill the stall again.
  if (shownIn) return;
  shownIn = true;
  if (board) board->Initialize(this, goodType);
  if (auto* receiver = GetComponent<QZCommon::QZRaycastReceiver>()) {
    Listen(receiver->OnTouch, [this](QZCommon::QZRaycastHit hit) { OnTouch(hit); });
  }
  ShowStallItems(goodsList);
}

engine::RoutineHandle FarmStall::ShowStallItems(GoodList goods) { return StartRoutine(Fill(std::move(goods))); }

// The index is a place in the current list, not a fixed slot. With slots 0 and 1 of three filled,
// selling slot 1 erases it, the empty third slot moves down to index 1, and 1 is returned.
int FarmStall::FirstFreeSlot() const {
  for (size_t i = 0; i < stallItems.size(); ++i) {
    if (stallItems[i] && !stallItems[i]->Initalized()) return static_cast<int>(i);
  }
  return -1;
}

engine::Routine FarmStall::Fill(GoodList goods) {
  // An empty stall leaves its sign down while new goods are on their way, because a delivery fill
  // will stack them.
  if (goods.empty() && !HasNewGoods()) ShowBoard();
  // The random wait keeps stalls from stacking in step. Three goods are all placed and the top one
  // chosen after about 0.75 + 3 * 0.15 = 1.2 seconds at the longest.
  co_await engine::Seconds(engine::World::Current().GetRandom().Range(0.0f, maxFillDelay));
  // The slot is looked up at each placement, not once at the start: a delivery fill may start
  // while the first fill still places, and neither may write a slot the other has filled.
  for (const auto& good : goods) {
    const int slot = FirstFreeSlot();
    if (slot < 0) break;
    stallItems[static_cast<size_t>(slot)]->Initialize(good, this);
    ++numberOfInitializedItems;
    engine::Log::Info(GetSceneObject()->Name() + " stacks a good in slot " + std::to_string(slot) + ".");
    MinigameSoundPlayer::Play(std::string(FarmScreenSounds::ItemStacking) + std::to_string(slot));
    co_await engine::Seconds(placeDelay);
  }
  // The top item is known only once stacking ends; this also runs when the list was empty or the
  // slots ran out.
  EnableLastItem();
}

bool FarmStall::HasNewGoods() const {
  const auto newGoods = InventoryManager::NewGoods();
  return newGoods && !newGoods->empty() && newGoods->front() && newGoods->front()->GoodType() == goodType;
}

// Walks from the top down, so the first filled slot met wins and the others lose their touch
// collider. With slots 0 and 1 filled and 2 empty, 2 is switched off, 1 on and 0 off.
void FarmStall::EnableLastItem() {
  enabledItem = {};
  for (auto it = stallItems.rbegin(); it != stallItems.rend(); ++it) {
    FarmStallItem* item = it->Get();
    if (!item) continue;
    if (!enabledItem && item->Initalized()) {
      enabledItem = engine::Ref<FarmStallItem>(item);
      item->EnableCollider(true);
    } else {
      item->EnableCollider(false);
    }
  }
}

void FarmStall::RemoveItem(FarmStallItem* item) {
  for (auto it = stallItems.begin(); it != stallItems.end(); ++it) {
    if (it->Get() == item) {
      stallItems.erase(it);
      --numberOfInitializedItems;
      break;
    }
  }
  // The reference is dropped here because the ShowBoard branch does not reset it, and OnTouch
  // would go on sending touches to the sold item.
  if (enabledItem.Get() == item) enabledItem = {};
  bool anyFilled = false;
  for (const auto& slot : stallItems) anyFilled = anyFilled || (slot && slot->Initalized());
  if (anyFilled) {
    EnableLastItem();
  } else {
    ShowBoard();
  }
}

void FarmStall::ShowBoard() {
  if (board) board->Show();
}

bool FarmStall::BoardShown() const {
  if (!board) return false;
  const engine::Vector3 scale = board->GetTransform()->LocalScale();
  return scale.x != 0.0f || scale.y != 0.0f || scale.z != 0.0f;
}

void FarmStall::OnTouch(QZCommon::QZRaycastHit hit) {
  if (AdControllerScript* ads = AdControllerScript::OnAdsObject()) ads->ShowInterstitial();
  // A stacked item ends the touch here, so the minigame opens only from a stall without a
  // draggable good.
  if (FarmStallItem* item = enabledItem.Get()) {
    if (QZCommon::QZDrag* drag = item->Drag()) drag->HandleOnTouch(hit);
    return;
  }
  if (GameProgress::IsMinigameUnlocked(goodType)) {
    if (FarmScreenMessenger* messenger = FarmScreenMessenger::Instance()) messenger->StartMinigame(MinigameOf(goodType));
    // Off once the start is requested, so a second tap cannot request the minigame again.
    EnableCollider(false);
    return;
  }
  engine::Log::Info(GetSceneObject()->Name() + ": the minigame is closed.");
  HomeButton::ShowHint();
}

void FarmStall::OnRemindRequestedGood(GoodTypes type) {
  if (!canShowHint || type != goodType) return;
  if (FarmStallItem* item = enabledItem.Get()) {
    item->ShowHint(hintDuration);
  } else if (BoardShown() && !boardShake.IsActive()) {
    boardShake = engine::Tweens::ShakeScale(board->GetTransform(), hintDuration,
                                            engine::Vector3{boardShakeStrength, boardShakeStrength, 0.0f},
                                            boardShakeVibrato, boardShakeRandomness);
  }
  // Locks reminders for as long as a hint lasts, 0.75 seconds, even if neither the item nor the
  // sign could show one.
  canShowHint = false;
  Helper::Invoke(this, [this] { canShowHint = true; }, hintDuration);
}

void FarmStall::EnableCollider(bool enabled) {
  if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

engine::Vector3 FarmStall::GetQuazoPosition() const {
  return quazoPoint ? quazoPoint->Position() : GetTransform()->Position();
}

}  // namespace farm
