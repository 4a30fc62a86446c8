#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/animation/SvgAnimator.h"

namespace farm {

// A bee's two clips: flying (0) and angry (1). It flies again whenever it is switched back on.
class BeeAnimator : public engine::Component {
  ENGINE_TYPE(BeeAnimator, engine::Component)

 public:
  static void Reflect(engine::Fields<BeeAnimator>& f) {
    f.Add("animationNames", &BeeAnimator::animationNames)
        .Add("svgAnimator", &BeeAnimator::svgAnimator)
        .Add("startAnimationIndex", &BeeAnimator::startAnimationIndex)
        .Method("Play", &BeeAnimator::Play);
  }

  std::vector<std::string> animationNames;
  engine::Ref<SvgAnimator> svgAnimator;
  bool started = false;
  int startAnimationIndex = -1;

  void Start() override;
  void OnEnable() override;
  void Play(int index);
};

}  // namespace farm
