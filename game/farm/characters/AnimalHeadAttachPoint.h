#pragma once
#include "engine/core/Component.h"

namespace farm {

// Marks where things sit on a character's head; scenes find it, it does nothing itself.
class AnimalHeadAttachPoint : public engine::Component {
  ENGINE_TYPE(AnimalHeadAttachPoint, engine::Component)

 public:
  static void Reflect(engine::Fields<AnimalHeadAttachPoint>&) {}
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
