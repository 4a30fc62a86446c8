#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/foundation/animation/SvgFrameAnimatorController.h"
#include "game/foundation/economy/GoodTypes.h"

namespace farm {

// The good that dances on the backdrop while the next scene loads: one object per good, only the
// one the loader is heading for active.
class FarmLoaderAnimation : public engine::Component {
  ENGINE_TYPE(FarmLoaderAnimation, engine::Component)

 public:
  static void Reflect(engine::Fields<FarmLoaderAnimation>& f) { f.Add("animators", &FarmLoaderAnimation::animators); }

  // One per GoodTypes value, in value order, each with a frame animator.
  std::vector<engine::Ref<engine::SceneObject>> animators;
  engine::Ref<SvgFrameAnimatorController> animator;

  void Initialize(GoodTypes goodType);
  // Every frame, again and again without end.
  void Play();

  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
