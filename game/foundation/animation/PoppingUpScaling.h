#pragma once
#include "engine/math/Vector3.h"
#include "game/foundation/animation/PoppingUpBase.h"

namespace farm {

// Grows from nothing to its authored scale with a bounce.
class PoppingUpScaling : public PoppingUpBase {
  ENGINE_TYPE(PoppingUpScaling, PoppingUpBase)

 public:
  static void Reflect(engine::Fields<PoppingUpScaling>& f) { f.Add("poppingUpTime", &PoppingUpScaling::poppingUpTime); }

  float poppingUpTime = 1.0f;
  engine::Vector3 baseScale = engine::Vector3::One();

  void Awake() override;
  void Start() override;
  void StartPoppingUp() override;
  void PoppingUpComplete() override;
};

}  // namespace farm
