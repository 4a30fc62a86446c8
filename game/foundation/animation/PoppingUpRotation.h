#pragma once
#include "engine/math/Vector3.h"
#include "game/foundation/animation/PoppingUpBase.h"

namespace farm {

// Grows quickly to full size, then bounces from its starting rotation into its authored one.
class PoppingUpRotation : public PoppingUpBase {
  ENGINE_TYPE(PoppingUpRotation, PoppingUpBase)

 public:
  static void Reflect(engine::Fields<PoppingUpRotation>& f) {
    f.Add("startingRotation", &PoppingUpRotation::startingRotation).Add("poppingUpTime", &PoppingUpRotation::poppingUpTime);
  }

  engine::Vector3 startingRotation = engine::Vector3::Zero();
  float poppingUpTime = 1.0f;
  engine::Vector3 baseRotation = engine::Vector3::Zero();
  engine::Vector3 baseScale = engine::Vector3::One();

  void Awake() override;
  void Start() override;
  void StartPoppingUp() override;
  void PoppingUpComplete() override;

 protected:
  void StoreBase();
  void Hide();
};

}  // namespace farm
