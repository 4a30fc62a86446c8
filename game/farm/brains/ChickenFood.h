#pragma once
#include "engine/anim/VectorFrameAnimator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace farm {

// A grain on the ground: a random look and a random turn.
class ChickenFood : public engine::Component {
  ENGINE_TYPE(ChickenFood, engine::Component)

 public:
  static void Reflect(engine::Fields<ChickenFood>& f) { f.Add("foodSvgs", &ChickenFood::foodSvgs); }

  engine::Ref<engine::VectorFrameAnimator> foodSvgs;

  void Start() override;
};

}  // namespace farm
