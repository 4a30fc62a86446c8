/*
 * Declares a carrier that keeps the state of its trip, the goods it holds and its current tween as
 * members, so that a trip can run on across separate callbacks. The storage events that
 * TransportBase listens to end in RequestMovingGoods, which is overridden here, so event-driven
 * trips and StartMovingGoods come in through the same virtual call. Walk takes a member function
 * as its arrival step, which lets one leg of a trip name the next.
 */
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/PathAnimation.h"
#include "game/farm/characters/Animal.h"
#include "game/farm/characters/TransportBase.h"
#include "game/farm/characters/TransportStates.h"
#include "game/foundation/economy/GoodVisualizer.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

// A carrier that walks an authored path from the source to the target with as many goods as it
// has carry points, and walks the path back.
class TransportAnimal : public TransportBase {
  ENGINE_TYPE(TransportAnimal, TransportBase)

 public:
  static void Reflect(engine::Fields<TransportAnimal>& f) {
    f.Add("carryPoints", &TransportAnimal::carryPoints)
        .Add("animal", &TransportAnimal::animal)
        .Add("stayWhenStorageIsFull", &TransportAnimal::stayWhenStorageIsFull)
        .Add("startsAtStorage", &TransportAnimal::startsAtStorage)
        .Add("pauseTimeAtDeliveryPoint", &TransportAnimal::pauseTimeAtDeliveryPoint)
        .Add("currentState", &TransportAnimal::currentState)
        .Add("hasQueuedUpWork", &TransportAnimal::hasQueuedUpWork);
  }

  static constexpr float attachTime = 0.3f;

  std::vector<engine::Ref<engine::Transform>> carryPoints;
  engine::Ref<Animal> animal;
  bool stayWhenStorageIsFull = false;
  bool startsAtStorage = true;
  float pauseTimeAtDeliveryPoint = 0.0f;
  engine::Ref<engine::PathAnimation> deliveryPath;
  engine::Vector3 startPosition;
  std::vector<engine::Vector3> returningPath;
  // Reflected together with hasQueuedUpWork, whereas startPosition, returningPath and goodsCarried
  // are left out of Reflect.
  TransportStates currentState = TransportStates::Idle;
  std::vector<engine::Ref<GoodVisualizer>> goodsCarried;
  bool hasQueuedUpWork = false;

  void Awake() override;
  // Replaces TransportBase::Start, whose whole body is the call to SetupEventHandlers, so the
  // storages are listened to only if the override sees to that call.
  void Start() override;
  void OnDestroy() override;
  void RequestMovingGoods() override;

  void SetupDeliveryPath();
  void StoreReversedPath();
  void WalkToGoods();
  void StartMovingGoods() { RequestMovingGoods(); }
  void FetchGoods();
  void AttachGoodToCarryPoint(engine::Transform* carryPoint, GoodVisualizer* view);
  void OnFetchedGoods();
  void WalkTowardsDelivery();
  void OnArrivedAtDeliveryStorage();
  void DeliverGoods();
  void WalkBackToBase();
  void OnArrivedAtBase();
  // Worked out afresh from both storages on each call: with goods in the source but a full target
  // it is false.
  bool HasGoodsToFetch() const { return CanMoveGoods(); }
  void DestroyObjectWhenDone(GoodVisualizer* view);

 private:
  void Gesture(AnimalAnimationType gesture);
  engine::Tween Walk(std::vector<engine::Vector3> points, float duration, bool speedBased,
                     void (TransportAnimal::*arrived)());

  engine::Tween walk;
  Helper::InvokeHandle pauseInvoke;
};

}  // namespace farm
