#pragma once
#include "engine/core/Component.h"

namespace farm {

// Marks a character's root for scenes that look one up; it has no behaviour of its own.
class AnimalController : public engine::Component {
  ENGINE_TYPE(AnimalController, engine::Component)

 public:
  static void Reflect(engine::Fields<AnimalController>&) {}
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
