#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/foundation/economy/PathType.h"

namespace farm {

// The farm yard's event hub: one per farm-yard scene, reachable through Instance while it lives.
class FarmScreenMessenger : public engine::Component {
  ENGINE_TYPE(FarmScreenMessenger, engine::Component)

 public:
  using PayedForGoodsHandler = engine::Event<int, PathType>;

  // Null outside the farm yard.
  static FarmScreenMessenger* Instance();

  // Raised once per paying customer: its number of requested goods and its lane.
  PayedForGoodsHandler OnPayedForGoods;
  void PayedForGoods(int numberOfCurrency, PathType path) { OnPayedForGoods.Raise(numberOfCurrency, path); }

  void Awake() override;
  void OnDestroy() override;
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
