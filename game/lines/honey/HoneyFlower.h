#pragma once
#include "engine/anim/VectorFrameAnimator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace farm {

// One flower of the bed: five kinds of five growth stages each, kind after kind in its frames.
class HoneyFlower : public engine::Component {
  ENGINE_TYPE(HoneyFlower, engine::Component)

 public:
  static constexpr int flowTypeCount = 5;
  static constexpr int flowStepCount = 4;

  static void Reflect(engine::Fields<HoneyFlower>& f) {
    f.Add("svgFrameAnimator", &HoneyFlower::svgFrameAnimator)
        .Method("Reset", &HoneyFlower::Reset)
        .Method("IncreaseFrame", &HoneyFlower::IncreaseFrame);
  }

  engine::Ref<engine::VectorFrameAnimator> svgFrameAnimator;
  int flowTypeIndex = 0;
  int currentFrameIndex = 0;
  int soundIndex = 0;

  void Awake() override;
  void SetFrame(int frameIndex);
  void IncreaseFrame();
  void Reset();
  // The frame the animator is told to show.
  int ShownFrame() const { return currentFrameIndex + flowTypeIndex * (flowStepCount + 1); }
  bool IsBehaviour() const override { return false; }

 private:
  static int RandomKind();
};

}  // namespace farm
