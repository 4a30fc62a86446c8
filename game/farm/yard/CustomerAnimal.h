#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/farm/characters/AnimalCostumeType.h"
#include "game/farm/yard/CustomerBasket.h"
#include "game/farm/yard/CustomerBubble.h"
#include "game/farm/yard/FarmScreenAnimal.h"
#include "game/foundation/economy/CustomerAnimalData.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

class FarmStallItem;

// A stall customer of the farm yard: walks in on a lane, asks for its goods one at a time, takes
// the right ones into its basket, waits, pays and walks out. Its record holds the order.
class CustomerAnimal : public FarmScreenAnimal {
  ENGINE_TYPE(CustomerAnimal, FarmScreenAnimal)

 public:
  static void Reflect(engine::Fields<CustomerAnimal>& f) {
    f.Add("bubble", &CustomerAnimal::bubble)
        .Add("basket", &CustomerAnimal::basket)
        .Add("isSleeping", &CustomerAnimal::isSleeping)
        .Add("bubbleShowTime", &CustomerAnimal::bubbleShowTime);
  }

  std::shared_ptr<CustomerAnimalData> animalData;
  engine::Ref<CustomerBubble> bubble;
  engine::Ref<CustomerBasket> basket;
  static constexpr float moveTime = 5.0f;
  static constexpr float reactionTime = 2.0f;
  static constexpr float bubbleOffsetAdult = 1.72f;
  static constexpr float bubbleOffsetChild = 1.25f;
  static constexpr float timeToFallAsleep = 15.0f;
  static constexpr float smileTime = 0.3f;
  static constexpr float hideTime = 0.3f;
  bool isSleeping = false;
  // Off-screen, where the manager stands: where a walk out without a path ends.
  engine::Vector3 homePosition;
  Helper::InvokeHandle sleep;
  float bubbleShowTime = 0.5f;

  // The costume of a special customer asking for `good`.
  static AnimalCostumeType GetCostumeType(GoodTypes good);

  void Initialize(std::shared_ptr<CustomerAnimalData> data);
  void WalkIn(PathType path);
  bool TakeGood(FarmStallItem* item);
  void ShowReaction(GoodTypes type);
  void GoBack();
  const std::shared_ptr<CustomerAnimalData>& Data() const { return animalData; }
  bool IsSleeping() const { return isSleeping; }
  // Where a lane ends: its last waypoint, or the manager's own place without one.
  static engine::Vector3 LaneEnd(PathType path, engine::Vector3 fallback);

  void MoveThroughPath(PathType path, bool reversed);
  void OnAnimalArrivedAtStall();
  void ChooseGood();
  GoodTypes RequestGood();
  void ShowRequest();
  void SayHello();
  void ToggleAnimation();
  CustomerReactionType GetReatction(GoodTypes type);
  void HideBubble();
  void OnAnimalMovedBack();
  void FallAsleep();
  void WakeUp();
  void TryToStopCoroutine();

  void OnDestroy() override;
  bool IsBehaviour() const override { return false; }

 private:
  void OnTouched();
  void OnServedAllCustomers();
  void RestartSleep();
  void Later(float seconds, void (CustomerAnimal::*method)());
  void SetCostume();
  AnimalVisual* Visual() const;

  bool listening = false;
};

}  // namespace farm
