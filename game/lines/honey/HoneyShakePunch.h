#pragma once
#include "game/lines/honey/HoneyShake.h"

namespace farm {

// The comb's hint: the shake and, on the same object, a punch of its scale.
class HoneyShakePunch : public HoneyShake {
  ENGINE_TYPE(HoneyShakePunch, HoneyShake)

 public:
  static void Reflect(engine::Fields<HoneyShakePunch>& f) {
    f.Add("puchPower", &HoneyShakePunch::puchPower)
        .Add("puchElasticity", &HoneyShakePunch::puchElasticity)
        .Add("puchVibrato", &HoneyShakePunch::puchVibrato);
  }

  engine::Vector3 puchPower;
  float puchElasticity = 0.0f;
  int puchVibrato = 0;
  engine::Tween punchTween;

  void PlayHintAnimation() override;

 protected:
  void EndHintTweens() override {
    TryToKillTween(animationTween);
    TryToKillTween(punchTween);
  }
};

}  // namespace farm
