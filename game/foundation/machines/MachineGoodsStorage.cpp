/*
 * Keeps goods in slots that run parallel to the storage points and animates them into place.
 * Adding reserves a slot and raises the counter at once, while OnGoodWasAdded waits for the flight
 * to end; taking out frees the slot before OnGoodWasRetreived is raised. goodsInStorage tells
 * which slots are filled and goodsCounter answers the quick questions about room, so code that
 * fills or empties a slot has to update both. Awake sizes the slots and must run before goods are
 * added.
 */
#include "game/foundation/machines/MachineGoodsStorage.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/economy/GoodsManager.h"
#include "game/foundation/machines/InputConnector.h"
#include "game/foundation/minigame/Minigame.h"
#include "game/foundation/shell/MinigameTypesToGoodTypesConverter.h"

namespace farm {

void MachineGoodsStorage::Awake() {
  inputConnector = engine::Ref<InputConnector>(GetComponent<InputConnector>());
  // The controller id is dropped: whichever input completes counts as a tap on the storage.
  if (inputConnector) Listen(inputConnector->OnInputFullyPerformed, [this](int) { OnStorageWasTapped.Raise(); });
  // One empty slot per point, so an index found in goodsInStorage is also valid in storagePoints.
  goodsInStorage.assign(storagePoints.size(), {});
}

void MachineGoodsStorage::FlyGood(engine::Transform* good, engine::Vector3 target, float rise, float duration,
                                  std::function<void()> arrived) {
  const engine::Vector3 start = good->Position();
  // The midpoint is lifted to make an arc: from (0,0,0) to (4,0,0) with a rise of 2.5 the path
  // runs through (2,2.5,0).
  engine::Vector3 mid = start + (target - start) / 2.0f;
  mid.y += rise;
  const engine::Vector3 path[] = {mid, target};
  engine::Tweens::Path(good, path, duration, engine::PathType::CatmullRom, engine::PathMode::Full3D, 10)
      .SetEase(engine::Ease::InOutQuad)
      .OnComplete(std::move(arrived));
}

void MachineGoodsStorage::AddAndMoveGoodToStorage(GoodVisualizer* view) {
  if (!view) return;
  // The flight outlasts this call, so the callbacks hold Refs and test them on arrival instead of
  // keeping raw pointers.
  engine::Ref<GoodVisualizer> good(view);
  engine::Ref<MachineGoodsStorage> self(this);
  // A counter that says there is room while every slot is taken counts as full.
  const int index = goodsCounter < GetStoragetPointCount() ? GetFirstFreeSpace() : -1;
  if (index >= 0) {
    // The slot is taken before the flight starts, so a second good added meanwhile picks another
    // one.
    goodsInStorage[index] = good;
    ++goodsCounter;
    engine::Transform* point = storagePoints[index].Get();
    const engine::Vector3 target = point->Position();
    view->GetTransform()->SetParent(point, true);
    view->GetTransform()->SetRotation(point->Rotation());
    FlyGood(view->GetTransform(), target, yOffsetMidPointStorageEnteringCurve, moveToStorageMovementDuration,
            [self, good] {
              if (self && good) self->AddToStorageWhenDone(good.Get());
            });
    return;
  }
  // With no free slot, a storage that does not throw goods away leaves the good untouched, and the
  // caller still has it.
  if (!shouldDestroyIfNoStorage || storagePoints.empty() || !storagePoints.back()) return;
  const engine::Vector3 last = storagePoints.back()->Position();
  engine::Vector3 towardCamera;
  // Normalized, so the good flies to a spot one unit from the last point in the camera's
  // direction.
  if (engine::Camera* camera = engine::Camera::Main()) towardCamera = (camera->GetTransform()->Position() - last).Normalized();
  view->GetTransform()->SetParent(nullptr, true);
  FlyGood(view->GetTransform(), last + towardCamera, yOffsetMidPointStorageEnteringCurve, moveToStorageMovementDuration,
          [self, good] {
            if (self && good) self->OnScaleTrashItem(good.Get());
          });
}

GoodVisualizer* MachineGoodsStorage::TakeOut(int index) {
  // The counter may disagree with the list after dummies; never take from an empty slot.
  if (goodsCounter <= 0 || index < 0) return nullptr;
  GoodVisualizer* view = goodsInStorage[index].Get();
  goodsInStorage[index] = {};
  --goodsCounter;
  // Raised after the slot and counter are updated, so a listener that asks for room already sees
  // the free slot. The record is null if the view is gone.
  OnGoodWasRetreived.Raise(view ? view->Data() : nullptr);
  return view;
}

GoodVisualizer* MachineGoodsStorage::RetreiveLastGoodFromStorage() { return TakeOut(GetLastFilledSpace()); }
GoodVisualizer* MachineGoodsStorage::RetreiveFirstGoodFromStorage() { return TakeOut(GetFirstFilledSpace()); }

// Counts the filled slots themselves, so the result can differ from goodsCounter.
int MachineGoodsStorage::GetAmountOfGoodsInStorage() const {
  int count = 0;
  for (auto& good : goodsInStorage) count += good ? 1 : 0;
  return count;
}

int MachineGoodsStorage::GetFirstFreeSpace() const {
  for (size_t i = 0; i < goodsInStorage.size(); ++i) {
    if (!goodsInStorage[i]) return static_cast<int>(i);
  }
  return -1;
}

int MachineGoodsStorage::GetFirstFilledSpace() const {
  for (size_t i = 0; i < goodsInStorage.size(); ++i) {
    if (goodsInStorage[i]) return static_cast<int>(i);
  }
  return -1;
}

int MachineGoodsStorage::GetLastFilledSpace() const {
  for (int i = static_cast<int>(goodsInStorage.size()) - 1; i >= 0; --i) {
    if (goodsInStorage[i]) return i;
  }
  return -1;
}

// An index out of range and a point that is not set both give nullopt, so the caller has one case
// to handle.
std::optional<engine::Vector3> MachineGoodsStorage::GetPositionFromIndex(int index) const {
  if (index < 0 || index >= GetStoragetPointCount() || !storagePoints[index]) return std::nullopt;
  return storagePoints[index]->Position();
}

// Moves goods toward slot 0 in one pass, each by the width of the empty run just before it. With
// {empty, A, B}, A goes to slot 0, which leaves slot 1 empty, and B follows into it. The number of
// goods stays the same, so goodsCounter is not touched, and the listeners of
// OnAdvancedGoodInStorage have to move the views.
void MachineGoodsStorage::AdvanceGoodsInStorage() {
  int gap = 0;
  for (int i = 0; i < static_cast<int>(goodsInStorage.size()); ++i) {
    if (gap > 0 && goodsInStorage[i]) {
      GoodVisualizer* view = goodsInStorage[i].Get();
      goodsInStorage[i - gap] = goodsInStorage[i];
      goodsInStorage[i] = {};
      OnAdvancedGoodInStorage.Raise(view, storagePoints[i].Get(), storagePoints[i - gap].Get(), i - gap == 0);
      gap = 0;
    }
    // After a move slot i is empty again, so the gap restarts at 1 for the next good.
    gap = goodsInStorage[i] ? 0 : gap + 1;
  }
}

void MachineGoodsStorage::CreateDummy(int index) {
  if (index < 0 || index >= static_cast<int>(goodsInStorage.size())) return;
  const Minigame* minigame = Minigame::Instance();
  // Without a running minigame the dummy is made for Bread.
  const MinigameTypes type = minigame ? minigame->MinigameType : MinigameTypes::Bread;
  // Placed straight into the slot, with no flight and no OnGoodWasAdded.
  goodsInStorage[index] =
      engine::Ref<GoodVisualizer>(GoodsManager::GetNewVisualizer(MinigameTypesToGoodTypesConverter::MinigameTypeToGoodTypes(type)));
  ++goodsCounter;
}

void MachineGoodsStorage::DestroyDummy(int index) {
  if (index < 0 || index >= static_cast<int>(goodsInStorage.size())) return;
  // An empty slot has nothing to give back; counting it would let the counter go below empty.
  if (!goodsInStorage[index] || goodsCounter <= 0) return;
  goodsInStorage[index] = {};
  --goodsCounter;
}

void MachineGoodsStorage::AddToStorageWhenDone(GoodVisualizer* view) { OnGoodWasAdded.Raise(view ? view->Data() : nullptr); }

void MachineGoodsStorage::OnScaleTrashItem(GoodVisualizer* view) {
  if (!view) return;
  engine::Ref<engine::SceneObject> good(view->GetSceneObject());
  // Shrinks the good first and destroys its whole scene object when the tween ends; the Ref covers
  // a good destroyed in the meantime.
  engine::Tweens::Scale(view->GetTransform(), engine::Vector3::Zero(), trashScaleTime).OnComplete([good] {
    if (good) engine::Object::Destroy(good.Get());
  });
}

}  // namespace farm
