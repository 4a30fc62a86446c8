#pragma once
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace farm {

// The valve's drops: they burst while the child holds the valve and turns it.
class HoneyRotateFeedBack : public engine::Component {
  ENGINE_TYPE(HoneyRotateFeedBack, engine::Component)

 public:
  static void Reflect(engine::Fields<HoneyRotateFeedBack>& f) {
    f.Add("rotateParticles", &HoneyRotateFeedBack::rotateParticles)
        .Method("SetTaping", &HoneyRotateFeedBack::SetTaping)
        .Method("Play", &HoneyRotateFeedBack::Play);
  }

  std::vector<engine::Ref<engine::ParticleSystem>> rotateParticles;
  bool isTaping = false;

  void SetTaping(bool taping) { isTaping = taping; }
  void Play(float progress);
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
