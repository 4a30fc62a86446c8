#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace farm {

// The hand of a character's rig: what the character carries becomes its child.
class AnimalHandAttachPoint : public engine::Component {
  ENGINE_TYPE(AnimalHandAttachPoint, engine::Component)

 public:
  engine::Event<> OnAttached;
  engine::Ref<engine::Transform> attachedObject;

  // Takes `view` into the hand: local position 0, rotation 0 the shortest way and scale 1
  // over `duration`; OnAttached is raised once it is there.
  void Attach(engine::Transform* view, float duration);
  // Forgets the carried view and hands it back; null when the hand is empty.
  engine::Transform* Detach();
  bool HasAttachedObject() const { return static_cast<bool>(attachedObject); }

  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
