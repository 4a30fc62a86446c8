#pragma once
#include "game/foundation/animation/PoppingUpRotation.h"

namespace farm {

// The same, but it takes its authored pose in its first frame and leaves the end pose to its
// tweens.
class GlassPopUpRotation : public PoppingUpRotation {
  ENGINE_TYPE(GlassPopUpRotation, PoppingUpRotation)

 public:
  void Awake() override {}
  void Start() override {
    StoreBase();
    Hide();
  }
  void PoppingUpComplete() override { PoppingUpBase::PoppingUpComplete(); }
};

}  // namespace farm
