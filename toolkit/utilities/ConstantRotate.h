#pragma once
#include "engine/core/Component.h"

namespace QZCommon {

// Spins the object about one of its own axes at a constant speed (degrees per second).
class ConstantRotate : public engine::Component {
  ENGINE_TYPE(ConstantRotate, engine::Component)

 public:
  enum class RotatingAxis { X = 0, Y = 1, Z = 2 };

  static void Reflect(engine::Fields<ConstantRotate>& f) {
    f.Add("axis", &ConstantRotate::axis).Add("speed", &ConstantRotate::speed).Add("on", &ConstantRotate::on);
  }

  RotatingAxis axis = RotatingAxis::Z;
  float speed = 1.0f;
  bool on = true;

  float GetLastIncrease() const { return increase; }
  void Toggle(bool isOn) { on = isOn; }
  bool IsOn() const { return on; }

  void Update() override;

 private:
  float increase = 0.0f;
};

}  // namespace QZCommon
