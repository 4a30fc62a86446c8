#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "game/foundation/economy/DigitalDisplay.h"

namespace farm {

// The basket a yard customer carries: one drawing per order size, the goods it has been given and
// a counter of the goods it still wants.
class CustomerBasket : public engine::Component {
  ENGINE_TYPE(CustomerBasket, engine::Component)

 public:
  static void Reflect(engine::Fields<CustomerBasket>& f) {
    f.Add("goodsPositions", &CustomerBasket::goodsPositions)
        .Add("baskets", &CustomerBasket::baskets)
        .Add("digits", &CustomerBasket::digits)
        .Add("moveTime", &CustomerBasket::moveTime)
        .Add("requestedItems", &CustomerBasket::requestedItems);
  }

  // Where the received goods sit, used in order.
  std::vector<engine::Ref<engine::Transform>> goodsPositions;
  // The drawings for orders of 1, 2 and 3 goods.
  std::vector<engine::Ref<engine::Transform>> baskets;
  std::vector<engine::Ref<engine::Transform>> digits;
  std::vector<engine::Ref<DigitalDisplay>> displays;
  float moveTime = 0.3f;
  std::vector<engine::Ref<engine::SceneObject>> goods;
  int requestedItems = -1;
  engine::Sequence displaySequence;

  static constexpr float digitScaleTime = 0.2f;
  static constexpr float countTime = 0.1f;

  void SwitchVisual(int ordered);
  void AddItem(engine::SceneObject* item, bool moveImmediately);
  void SetDisplayValue(int value);
  void UpdateDisplays(int value);
  void CleanUp();

  void Awake() override;
  void OnDestroy() override;
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
