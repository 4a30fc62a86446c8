#pragma once
#include "engine/anim/VectorRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/foundation/animation/SvgFrameAnimatorController.h"

namespace farm {

// The jar under the cooker: its filling shows one frame per step of the cooking.
class JamJarToFill : public engine::Component {
  ENGINE_TYPE(JamJarToFill, engine::Component)

 public:
  static void Reflect(engine::Fields<JamJarToFill>& f) {
    f.Add("jamRenderer", &JamJarToFill::jamRenderer).Add("jamAnimator", &JamJarToFill::jamAnimator);
  }

  engine::Ref<engine::VectorRenderer> jamRenderer;
  engine::Ref<SvgFrameAnimatorController> jamAnimator;

  void Toggle(bool show) { GetSceneObject()->SetActive(show); }
  void SetJamColor(engine::Color color) {
    if (jamRenderer) jamRenderer->color = color;
  }
  // Progress past 1 shows the last frame.
  void UpdateJamAnimation(float progress);

  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
