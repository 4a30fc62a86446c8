#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/foundation/economy/AnimalType.h"
#include "game/foundation/economy/CollectibleType.h"
#include "game/foundation/economy/CustomerAnimalData.h"
#include "game/foundation/economy/CustomerReactionType.h"
#include "game/foundation/economy/GoodTypes.h"
#include "game/foundation/economy/MinigameTypes.h"
#include "game/foundation/economy/PathType.h"

namespace farm {

// The farm yard's event hub: one per farm-yard scene, reachable through Instance while it lives.
// Every raise is skipped while nobody listens.
class FarmScreenMessenger : public engine::Component {
  ENGINE_TYPE(FarmScreenMessenger, engine::Component)

 public:
  using PayedForGoodsHandler = engine::Event<int, PathType>;

  // Null outside the farm yard.
  static FarmScreenMessenger* Instance();

  // Mumbo has installed a decoration.
  engine::Event<CollectibleType> OnArrivledAtCollectiblePoint;
  // An open, empty stall was tapped.
  engine::Event<MinigameTypes> OnStartMinigame;
  // The yard's pop-up clip has ended.
  engine::Event<> OnFarmAnimatedIn;
  // A customer reached its place at the stall.
  engine::Event<AnimalType> OnArrivedAtStall;
  // A customer reacted to a dropped good.
  engine::Event<CustomerReactionType> OnAnimalReceivedGood;
  // A customer has all its goods or came back waiting.
  engine::Event<std::shared_ptr<CustomerAnimalData>> OnCustomerDone;
  // Three customers have finished.
  engine::Event<> OnServedCustomers;
  // Raised once per paying customer: its number of requested goods and its lane.
  PayedForGoodsHandler OnPayedForGoods;
  // A customer was tapped: the stall of the good it wants hints.
  engine::Event<GoodTypes> OnRemindRequestedGood;

  void ArrivedAtCollectiblePoint(CollectibleType type) { RaiseIfHeard(OnArrivledAtCollectiblePoint, type); }
  void StartMinigame(MinigameTypes type) { RaiseIfHeard(OnStartMinigame, type); }
  void FarmAnimatedIn() { RaiseIfHeard(OnFarmAnimatedIn); }
  void ArrivedAtStall(AnimalType type) { RaiseIfHeard(OnArrivedAtStall, type); }
  void AnimalReceivedAGood(CustomerReactionType reaction) { RaiseIfHeard(OnAnimalReceivedGood, reaction); }
  void CustomerDone(std::shared_ptr<CustomerAnimalData> data) { RaiseIfHeard(OnCustomerDone, std::move(data)); }
  void ServedCustomers() { RaiseIfHeard(OnServedCustomers); }
  void PayedForGoods(int numberOfCurrency, PathType path) { RaiseIfHeard(OnPayedForGoods, numberOfCurrency, path); }
  void RemindRequestedGood(GoodTypes type) { RaiseIfHeard(OnRemindRequestedGood, type); }

  void Awake() override;
  void OnDestroy() override;
  bool IsBehaviour() const override { return false; }

 private:
  template <class... Args, class... Values>
  static void RaiseIfHeard(engine::Event<Args...>& event, Values&&... values) {
    if (!event.Empty()) event.Raise(std::forward<Values>(values)...);
  }
};

}  // namespace farm
