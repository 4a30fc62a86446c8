#pragma once
#include "engine/anim/VectorFrameAnimator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/machines/GoodsMachine.h"

namespace farm {

// A glass that fills with its machine's progress once the scene has unlocked it.
class HoneyGlass : public engine::Component {
  ENGINE_TYPE(HoneyGlass, engine::Component)

 public:
  static void Reflect(engine::Fields<HoneyGlass>& f) {
    f.Add("goodsMachine", &HoneyGlass::goodsMachine)
        .Add("svgAnimator", &HoneyGlass::svgAnimator)
        .Add("locked", &HoneyGlass::locked)
        .Method("Lock", &HoneyGlass::Lock)
        .Method("Reset", &HoneyGlass::Reset);
  }

  engine::Ref<GoodsMachine> goodsMachine;
  engine::Ref<engine::VectorFrameAnimator> svgAnimator;
  bool locked = true;

  void Awake() override;
  void Lock();
  void Reset();
  // The fill frame for a fraction done: the top frame comes a little before the end.
  static int FillFrame(int frameCount, float fraction);
  bool IsBehaviour() const override { return false; }

 private:
  void OnProgress(float fraction);
  void ShowFrame(int frame);
};

}  // namespace farm
