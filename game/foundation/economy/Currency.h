#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/foundation/economy/PathType.h"

namespace farm {

// Turns a farm-yard customer's payment into coins that hop, spin and fly to the coin counter.
class Currency : public engine::Component {
  ENGINE_TYPE(Currency, engine::Component)

 public:
  // One customer lane's pool of coin views, reused by every payment of that lane.
  class CurrencyContainer {
   public:
    static void Reflect(engine::Fields<CurrencyContainer>& f) { f.Add("visuals", &CurrencyContainer::visuals); }

    static constexpr float yMovement = 0.3f;
    static constexpr float animationDuration = 1.0f;
    static constexpr float flyingTime = 0.75f;
    static constexpr float delayBetweenAnimations = 0.1f;

    // Each with a vector frame animator of at least three frames.
    std::vector<engine::Ref<engine::Transform>> visuals;
    // Taken at the lane's first payment.
    std::vector<engine::Vector3> startPositions;
    // Coins of this lane still in flight.
    int animalCounter = 0;

    // Adds every coin at once; animates as many as the pool holds.
    void Pay(int numberOfCurrency);
    void MoveVisual(engine::Transform* visual);
    void OnAnimationComplete(engine::Transform* visual);
    void OnFinished(engine::Transform* visual);

   private:
    friend class Currency;
    // The component holding the pool: coins whose owner is gone stop quietly.
    engine::Ref<Currency> owner;
  };

  static void Reflect(engine::Fields<Currency>& f) { f.Add("containers", &Currency::containers); }

  // Indexed by the lane's PathType value.
  std::vector<CurrencyContainer> containers;

  void OnPayedForGood(int numberOfCurrency, PathType path);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::EventToken payedForGoods;
};

}  // namespace farm
