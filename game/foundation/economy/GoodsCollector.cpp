/*
 * Reacts to two storages and to taps. A good arriving in the previous export storage pops the
 * collector up; one arriving in the import storage is saved to the inventory, counted and, when it
 * fills the last place, starts the walk to the wheelbarrow. A tap on the import storage makes the
 * wheelbarrow hop while places are free and starts the walk-out once it is full.
 */
#include "game/foundation/economy/GoodsCollector.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/economy/InventoryManager.h"
#include "game/foundation/minigame/MinigameEndSequence.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"

namespace farm {

namespace {

// Indexed by the GoodTypes value, so the order must follow that enum: 3 is Salad, 4 is Eggs.
constexpr const char* kGoodNames[] = {"Bread", "Jam", "Honey", "Salad", "Eggs", "Milk"};

}  // namespace

void GoodsCollector::Start() {
  SetupImportStorage();
  SetupExportStorage();
}

void GoodsCollector::SetupImportStorage() {
  if (!importStorage) return;
  Listen(importStorage->OnStorageWasTapped, [this] { OnStorageWasTapped(); });
  Listen(importStorage->OnGoodWasAdded, [this](std::shared_ptr<GoodData> data) { OnImportStorageGotGoods(data); });
}

void GoodsCollector::SetupExportStorage() {
  if (previousExportStorage) {
    Listen(previousExportStorage->OnGoodWasAdded, [this](std::shared_ptr<GoodData> data) { OnPreviousExportGotGoods(data); });
  }
}

int GoodsCollector::FreePlaces() const {
  return importStorage ? importStorage->GetStoragetPointCount() - importStorage->GetAmountOfGoodsInStorage() : 0;
}

bool GoodsCollector::IsFull() const {
  // Without an import storage this is false although FreePlaces answers 0, so a missing storage
  // never starts the ending.
  return importStorage && importStorage->GetAmountOfGoodsInStorage() >= importStorage->GetStoragetPointCount();
}

void GoodsCollector::OnPreviousExportGotGoods(std::shared_ptr<GoodData>) {
  // Later goods find isUp set, so the pop-up runs for the first one only.
  if (!isUp) Popup();
}

void GoodsCollector::Popup() {
  if (poppingUpObject) poppingUpObject->Popup();
  isUp = true;
  if (counter) counter->UpdateNumber(FreePlaces(), true);
}

void GoodsCollector::OnImportStorageGotGoods(std::shared_ptr<GoodData> data) {
  MinigameSoundPlayer::Play("GoodsFinished");
  // Saved before the full check, so the last good is in the inventory by the time the ending
  // starts.
  if (data) SaveCollectedGood(data);
  // Derived from the storage, not counted here: with 6 places and 4 goods inside, both displays
  // show 2.
  const int free = FreePlaces();
  if (counter) counter->UpdateNumber(free, true);
  if (speechBubble) speechBubble->ShowNumber(free);
  if (IsFull()) {
    if (endSequence) endSequence->WalkToWheelBarrow();
    // The last good skips the animal's cheer, as the end sequence takes over.
    return;
  }
  if (animal) {
    animal->PlayAnimation(AnimalAnimationType::Happy);
    animal->PlaySound(AnimalVoiceType::Cheer);
  }
}

void GoodsCollector::SaveCollectedGood(const std::shared_ptr<GoodData>& data) {
  InventoryManager::AddGoodToInventory(data);
  const int type = static_cast<int>(data->goodType);
  const std::string name = type >= 0 && type < 6 ? kGoodNames[type] : std::to_string(type);
  engine::Log::Info(name + " was added to the inventory.");
}

void GoodsCollector::OnStorageWasTapped() {
  if (!IsFull()) {
    MoveWheelbarrowUp();
    return;
  }
  if (endSequence) endSequence->StartWalkOutAnimation();
}

void GoodsCollector::MoveWheelbarrowUp() {
  // A tap during a hop is ignored; otherwise a raised height would be recorded as the ground.
  if (!wheelBarrow || hopping) return;
  hopping = true;
  wheelBarrowGroundY = wheelBarrow->Position().y;
  storageGroundY = importStorage ? importStorage->GetTransform()->Position().y : 0.0f;
  engine::Ref<GoodsCollector> self(this);
  // The rise and the fall take 0.25 s each, so a hop from height 1 peaks at 1.25 and ends after
  // about half a second.
  engine::Tweens::MoveY(wheelBarrow.Get(), wheelBarrowGroundY + hopHeight, hopTime).OnComplete([self] {
    // The collector may be destroyed before the tween ends, so the callback holds a Ref and tests
    // it instead of capturing this.
    if (self) self->MoveWheelbarrowDown();
  });
  if (importStorage) engine::Tweens::MoveY(importStorage->GetTransform(), storageGroundY + hopHeight, hopTime);
}

void GoodsCollector::MoveWheelbarrowDown() {
  if (!wheelBarrow) return;
  engine::Ref<GoodsCollector> self(this);
  // Back to where the hop began: the storage's rise may end a frame after the wheelbarrow's, and
  // moving down from there would sink both a little with every hop.
  engine::Tweens::MoveY(wheelBarrow.Get(), wheelBarrowGroundY, hopTime).OnComplete([self] {
    // Only the end of the fall allows the next hop.
    if (self) self->hopping = false;
  });
  if (importStorage) engine::Tweens::MoveY(importStorage->GetTransform(), storageGroundY, hopTime);
}

}  // namespace farm
