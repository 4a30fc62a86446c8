#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/foundation/economy/GoodData.h"
#include "game/foundation/economy/GoodVisualizer.h"

namespace farm {

class InputConnector;

// A row of storage points between two machines, one good per point. Added goods fly into the
// first free slot; a full storage can throw extra goods away toward the camera.
class MachineGoodsStorage : public engine::Component {
  ENGINE_TYPE(MachineGoodsStorage, engine::Component)

 public:
  using GoodHandler = engine::Event<std::shared_ptr<GoodData>>;

  static void Reflect(engine::Fields<MachineGoodsStorage>& f) {
    f.Add("storagePoints", &MachineGoodsStorage::storagePoints)
        .Add("shouldDestroyIfNoStorage", &MachineGoodsStorage::shouldDestroyIfNoStorage)
        .Add("yOffsetMidPointStorageEnteringCurve", &MachineGoodsStorage::yOffsetMidPointStorageEnteringCurve)
        .Add("moveToStorageMovementDuration", &MachineGoodsStorage::moveToStorageMovementDuration);
  }

  GoodHandler OnGoodWasAdded;
  GoodHandler OnGoodWasRetreived;
  engine::Event<> OnStorageWasTapped;
  // view, from point, to point, whether it went to the first slot
  engine::Event<GoodVisualizer*, engine::Transform*, engine::Transform*, bool> OnAdvancedGoodInStorage;

  std::vector<engine::Ref<engine::Transform>> storagePoints;
  bool shouldDestroyIfNoStorage = false;
  float yOffsetMidPointStorageEnteringCurve = 2.5f;
  float moveToStorageMovementDuration = 0.5f;
  std::vector<engine::Ref<GoodVisualizer>> goodsInStorage;
  int goodsCounter = 0;
  engine::Ref<InputConnector> inputConnector;

  static constexpr float trashScaleTime = 0.66f;

  void Awake() override;
  bool IsBehaviour() const override { return false; }

  virtual void AddAndMoveGoodToStorage(GoodVisualizer* view);
  GoodVisualizer* RetreiveLastGoodFromStorage();
  GoodVisualizer* RetreiveFirstGoodFromStorage();
  bool HasRoomInStorage() const { return goodsCounter < GetStoragetPointCount(); }
  bool HasGoodsInStorage() const { return goodsCounter > 0; }
  int GetSpaceLeftInStorage() const { return GetStoragetPointCount() - goodsCounter; }
  int GetStoragetPointCount() const { return static_cast<int>(storagePoints.size()); }
  int GetAmountOfGoodsInStorage() const;
  std::vector<engine::Ref<GoodVisualizer>>& GetGoodsInStorage() { return goodsInStorage; }
  int GetFirstFreeSpace() const;
  int GetFirstFilledSpace() const;
  int GetLastFilledSpace() const;
  std::optional<engine::Vector3> GetPositionFromIndex(int index) const;
  void AdvanceGoodsInStorage();
  void CreateDummy(int index);
  void DestroyDummy(int index);
  void AddToStorageWhenDone(GoodVisualizer* view);
  void OnScaleTrashItem(GoodVisualizer* view);

  // The flight every good takes between storages and machines: a Catmull-Rom path through the
  // midpoint raised by `rise`, InOutQuad, full 3D at resolution 10.
  static void FlyGood(engine::Transform* good, engine::Vector3 target, float rise, float duration,
                      std::function<void()> arrived);

 private:
  GoodVisualizer* TakeOut(int index);
};

}  // namespace farm
