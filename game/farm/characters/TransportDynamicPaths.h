/*
 * Declares a carrier whose position at Start serves as its home, and which fetches over straight
 * lines worked out anew for each trip. The handlers inherited from TransportBase call
 * RequestMovingGoods, and the remaining steps pass control along through tween callbacks.
 */
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/farm/characters/Animal.h"
#include "game/farm/characters/TransportBase.h"
#include "game/farm/characters/TransportStates.h"
#include "game/foundation/economy/GoodVisualizer.h"

namespace farm {

// A carrier that walks straight to the first filled slot of the source, takes that one good and
// walks straight back to its home by the target.
class TransportDynamicPaths : public TransportBase {
  ENGINE_TYPE(TransportDynamicPaths, TransportBase)

 public:
  static void Reflect(engine::Fields<TransportDynamicPaths>& f) {
    f.Add("walkingSpeed", &TransportDynamicPaths::walkingSpeed)
        .Add("carryPoints", &TransportDynamicPaths::carryPoints)
        .Add("animal", &TransportDynamicPaths::animal)
        .Add("currentState", &TransportDynamicPaths::currentState);
  }

  static constexpr float attachTime = 0.3f;

  // Units per second.
  float walkingSpeed = 2.0f;
  // Only the first entry is used, as a trip takes one good; with an empty list the good is not
  // parented to a carry point.
  std::vector<engine::Ref<engine::Transform>> carryPoints;
  engine::Ref<Animal> animal;
  engine::Vector3 startPosition;
  // Filled when a good is taken and emptied on delivery; it stays empty on a trip that found the
  // slot already cleared.
  std::vector<engine::Ref<GoodVisualizer>> goodsCarried;
  TransportStates currentState = TransportStates::Idle;

  void Start() override;
  // Stops the walk with the component, so that it no longer moves the transform.
  void OnDestroy() override { walk.Kill(); }
  void RequestMovingGoods() override;

  void StartMovingTowardsGoods();
  void OnReachedGood();
  void AttachGoodToCarryPoint(engine::Transform* carryPoint, GoodVisualizer* view);
  void OnFetchedGoods();
  void WalkTowardsDelivery();
  void OnArrivedAtBase();
  void DeliverGoods();
  bool HasGoodsToFetch() const { return CanMoveGoods(); }

 private:
  void Gesture(AnimalAnimationType gesture);
  void WalkTo(engine::Vector3 target, void (TransportDynamicPaths::*arrived)());

  // The walk in progress, kept so that a new walk or destruction can kill it.
  engine::Tween walk;
};

}  // namespace farm
