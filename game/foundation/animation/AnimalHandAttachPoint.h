#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/foundation/economy/GoodVisualizer.h"

namespace farm {

// Where a character's hand holds a good: the good is pulled in, turned straight and sized to 1.
// Driven by scene and animation events.
class AnimalHandAttachPoint : public engine::Component {
  ENGINE_TYPE(AnimalHandAttachPoint, engine::Component)

 public:
  static void Reflect(engine::Fields<AnimalHandAttachPoint>& f) {
    f.Add("objectInHand", &AnimalHandAttachPoint::objectInHand);
  }

  // Raised when an attached good has reached the hand.
  engine::Event<> OnAttached;
  engine::Ref<GoodVisualizer> objectInHand;

  void Attach(GoodVisualizer* view, float duration);
  // The held good, now forgotten; none when the hand is empty.
  GoodVisualizer* Detach();
  bool HasAttachedObject() const { return static_cast<bool>(objectInHand); }

  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
