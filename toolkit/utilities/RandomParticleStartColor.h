#pragma once
#include "engine/core/Component.h"

namespace QZCommon {

// Gives the particle system on the same object a new random hue every frame.
class RandomParticleStartColor : public engine::Component {
  ENGINE_TYPE(RandomParticleStartColor, engine::Component)

 public:
  static void Reflect(engine::Fields<RandomParticleStartColor>& f) {
    f.Add("saturation", &RandomParticleStartColor::saturation).Add("brightness", &RandomParticleStartColor::brightness);
  }

  float saturation = 0.8f;
  float brightness = 0.8f;

  void Update() override;
};

}  // namespace QZCommon
