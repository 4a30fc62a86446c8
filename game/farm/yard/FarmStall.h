#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/foundation/economy/GoodData.h"
#include "game/foundation/economy/GoodTypes.h"
#include "game/foundation/economy/MinigameTypes.h"
#include "game/foundation/minigame/WoodenBoard.h"
#include "game/farm/yard/FarmStallItem.h"
#include "toolkit/input/QZRaycastHit.h"

namespace farm {

// A farm-yard stall: the goods of its kind in slots stacked from the bottom up, only the top one
// draggable; its sign shows when it has nothing to sell, and a tap on it empty opens its minigame.
class FarmStall : public engine::Component {
  ENGINE_TYPE(FarmStall, engine::Component)

 public:
  using GoodList = std::vector<std::shared_ptr<GoodData>>;

  static void Reflect(engine::Fields<FarmStall>& f) {
    f.Add("goodType", &FarmStall::goodType)
        .Add("stallItems", &FarmStall::stallItems)
        .Add("board", &FarmStall::board)
        .Add("quazoPoint", &FarmStall::quazoPoint)
        .Add("canShowHint", &FarmStall::canShowHint);
  }

  static constexpr float hintDuration = 0.75f;
  static constexpr float maxFillDelay = 0.75f;
  static constexpr float placeDelay = 0.15f;
  static constexpr float boardShakeStrength = 0.3f;
  static constexpr int boardShakeVibrato = 8;
  static constexpr float boardShakeRandomness = 45.0f;

  GoodTypes goodType = GoodTypes::Bread;
  // From the bottom up; a slot handed to a customer leaves the list.
  std::vector<engine::Ref<FarmStallItem>> stallItems;
  engine::Ref<WoodenBoard> board;
  engine::Ref<engine::Transform> quazoPoint;
  engine::Ref<FarmStallItem> enabledItem;
  GoodList goodsList;
  int numberOfInitializedItems = 0;
  bool canShowHint = true;

  // The minigame that makes the stall's goods; Bread for a value outside the six.
  static MinigameTypes MinigameOf(GoodTypes type);

  void Initialize(GoodList goods);
  // Fills free slots step by step over the next frames.
  engine::RoutineHandle ShowStallItems(GoodList goods);
  void AddItems(GoodList goods) { ShowStallItems(std::move(goods)); }
  void RemoveItem(FarmStallItem* item);
  void EnableLastItem();
  void ShowBoard();
  bool BoardShown() const;
  void ShowHint();
  void EnableCollider(bool enabled);
  // The inventory's new goods are on their way to this stall.
  bool HasNewGoods() const;
  engine::Vector3 GetQuazoPosition() const;
  // The lowest slot that holds no good; -1 when every slot is filled.
  int FirstFreeSlot() const;

  void OnFarmAnimatedIn();
  void OnRemindRequestedGood(GoodTypes type);
  void OnTouch(QZCommon::QZRaycastHit hit);


 private:
  engine::Routine Fill(GoodList goods);
  engine::Tween boardShake;
  bool shownIn = false;
};

}  // namespace farm
