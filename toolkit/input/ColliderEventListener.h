/*
 * Passes the engine's collision and trigger callbacks on to public events: each override hands its
 * argument to Relay, which raises the matching event unless it is empty. Nothing about a contact
 * is stored here, so there is no way to ask later which contacts are still open; a subscriber has
 * to track that from the enter and exit events.
 */
#pragma once
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/physics/Collision.h"

namespace QZCommon {

using HandleCollision = engine::Delegate<const engine::Collision&>;
using HandleTrigger = engine::Delegate<engine::Collider*>;

// Relays its object's contact callbacks as events, so code elsewhere can follow this object's
// collisions and trigger contacts without a component of its own here.
class ColliderEventListener : public engine::Component {
  ENGINE_TYPE(ColliderEventListener, engine::Component)

 public:
  engine::Event<const engine::Collision&> OnCollisionEnterEvent;
  engine::Event<const engine::Collision&> OnCollisionExitEvent;
  engine::Event<const engine::Collision&> OnCollisionStayEvent;
  engine::Event<engine::Collider*> OnTriggerEnterEvent;
  engine::Event<engine::Collider*> OnTriggerExitEvent;
  engine::Event<engine::Collider*> OnTriggerStayEvent;

  bool IsBehaviour() const override { return false; }

  void OnCollisionEnter(const engine::Collision& collision) override { Relay(OnCollisionEnterEvent, collision); }
  void OnCollisionStay(const engine::Collision& collision) override { Relay(OnCollisionStayEvent, collision); }
  void OnCollisionExit(const engine::Collision& collision) override { Relay(OnCollisionExitEvent, collision); }
  void OnTriggerEnter(engine::Collider* other) override { Relay(OnTriggerEnterEvent, other); }
  void OnTriggerStay(engine::Collider* other) override { Relay(OnTriggerStayEvent, other); }
  void OnTriggerExit(engine::Collider* other) override { Relay(OnTriggerExitEvent, other); }

 private:
  // Arg is deduced from the event alone, because type_identity_t keeps the second parameter out of
  // deduction. Without it a collision argument would deduce Arg as plain Collision, clash with the
  // event's const Collision& and fail to compile.
  template <class Arg>
  static void Relay(engine::Event<Arg>& event, std::type_identity_t<Arg> argument) {
    if (!event.Empty()) event.Raise(argument);
  }
};

}  // namespace QZCommon
