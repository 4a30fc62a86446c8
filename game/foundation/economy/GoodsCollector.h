/*
 * Declares the collector as a set of scene references plus a little hop state. Start subscribes to
 * the two storages, and their events drive everything else. The code tests each reference before
 * use, so a scene may leave some unset and lose only the behaviour tied to them.
 */
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/animation/Animal.h"
#include "game/foundation/animation/PoppingUpBase.h"
#include "game/foundation/economy/CollectorCounter.h"
#include "game/foundation/economy/CollectorSpeechBubble.h"
#include "game/foundation/economy/GoodData.h"
#include "game/foundation/machines/MachineGoodsStorage.h"

namespace farm {

// Declared only, as a Ref member is all this header needs; the .cpp includes the full class to
// call it.
class MinigameEndSequence;

// The wheelbarrow at the end of a line: puts each finished good into the inventory, counts
// down its free places and starts the minigame's end once it is full.
class GoodsCollector : public engine::Component {
  ENGINE_TYPE(GoodsCollector, engine::Component)

 public:
  static void Reflect(engine::Fields<GoodsCollector>& f) {
    f.Add("poppingUpObject", &GoodsCollector::poppingUpObject)
        .Add("importStorage", &GoodsCollector::importStorage)
        .Add("previousExportStorage", &GoodsCollector::previousExportStorage)
        .Add("counter", &GoodsCollector::counter)
        .Add("speechBubble", &GoodsCollector::speechBubble)
        .Add("wheelBarrow", &GoodsCollector::wheelBarrow)
        .Add("animal", &GoodsCollector::animal)
        .Add("endSequence", &GoodsCollector::endSequence);
  }

  engine::Ref<PoppingUpBase> poppingUpObject;
  // Its places and goods are the only source for the free count and for being full.
  engine::Ref<MachineGoodsStorage> importStorage;
  // Watched just for the first finished good, which brings the collector up.
  engine::Ref<MachineGoodsStorage> previousExportStorage;
  engine::Ref<CollectorCounter> counter;
  engine::Ref<CollectorSpeechBubble> speechBubble;
  // Hops together with the import storage, but as a separate transform with its own ground height.
  engine::Ref<engine::Transform> wheelBarrow;
  engine::Ref<Animal> animal;
  engine::Ref<MinigameEndSequence> endSequence;
  // Set by Popup and not cleared by this class.
  bool isUp = false;

  static constexpr float hopHeight = 0.25f;
  static constexpr float hopTime = 0.25f;

  void Start() override;

  void OnPreviousExportGotGoods(std::shared_ptr<GoodData> data);
  void OnImportStorageGotGoods(std::shared_ptr<GoodData> data);
  void OnStorageWasTapped();
  void Popup();
  void MoveWheelbarrowUp();
  void MoveWheelbarrowDown();
  void SaveCollectedGood(const std::shared_ptr<GoodData>& data);
  void SetupExportStorage();
  void SetupImportStorage();

 private:
  int FreePlaces() const;
  bool IsFull() const;
  // True from the start of the rise until the wheelbarrow's fall has ended.
  bool hopping = false;
  // Both heights are taken afresh at the start of each hop and are where the fall ends.
  float wheelBarrowGroundY = 0.0f;
  float storageGroundY = 0.0f;
};

}  // namespace farm
