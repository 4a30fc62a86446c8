/*
 * Passes the enter, stay and exit contacts of a collider on as events that carry both this
 * component and the other collider, so one listener can serve several checkers and tell them
 * apart.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace farm {

// Relays its own collider's trigger contacts, naming itself.
class TriggerChecker : public engine::Component {
  ENGINE_TYPE(TriggerChecker, engine::Component)

 public:
  static void Reflect(engine::Fields<TriggerChecker>& f) { f.Add("myCollider", &TriggerChecker::myCollider); }

  engine::Ref<engine::Collider> myCollider;
  engine::Event<TriggerChecker*, engine::Collider*> OnEnterTrigger;
  engine::Event<TriggerChecker*, engine::Collider*> OnStayTrigger;
  engine::Event<TriggerChecker*, engine::Collider*> OnExitTrigger;

  void Awake() override {
    // A collider set through the reflected field wins; the lookup on this component's own object
    // is the fallback.
    if (!myCollider) myCollider = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
  }
  // Switches the collider rather than this component, and does nothing when there is none.
  void ToggleEnabled(bool enabled) {
    if (myCollider) myCollider->SetEnabled(enabled);
  }
  void OnTriggerEnter(engine::Collider* other) override { OnEnterTrigger.Raise(this, other); }
  void OnTriggerStay(engine::Collider* other) override { OnStayTrigger.Raise(this, other); }
  void OnTriggerExit(engine::Collider* other) override { OnExitTrigger.Raise(this, other); }
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
