#pragma once
#include "engine/core/Component.h"

namespace farm {

// Loops the three glitter frames of its SvgFrameAnimatorController, each glitter starting at
// its own moment so that neighbours do not blink together.
class WaterGlitter : public engine::Component {
  ENGINE_TYPE(WaterGlitter, engine::Component)

 public:
  static constexpr int NumberOfFrames = 2;  // the last frame index
  static constexpr float kMaximumStartDelay = 0.5f;

  void Start() override;
};

}  // namespace farm
