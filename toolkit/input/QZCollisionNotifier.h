#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace QZCommon {

// Sits on a drag surface and tells whoever listens, with the surface itself, when any collider
// enters or leaves the surface's trigger.
class QZCollisionNotifier : public engine::Component {
  ENGINE_TYPE(QZCollisionNotifier, engine::Component)

 public:
  engine::Event<engine::SceneObject*> OnEnterAction;
  engine::Event<engine::SceneObject*> OnExitAction;

  bool IsBehaviour() const override { return false; }
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace QZCommon
