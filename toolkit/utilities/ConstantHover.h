#pragma once
#include "engine/core/Component.h"

namespace QZCommon {

// Bobs the object up and down on a sine wave around its starting local height.
class ConstantHover : public engine::Component {
  ENGINE_TYPE(ConstantHover, engine::Component)

 public:
  static void Reflect(engine::Fields<ConstantHover>& f) {
    f.Add("startAtRandomDistance", &ConstantHover::startAtRandomDistance)
        .Add("hoverDistance", &ConstantHover::hoverDistance)
        .Add("timePerHover", &ConstantHover::timePerHover)
        .Add("on", &ConstantHover::on)
        .Method("Reset", &ConstantHover::Reset);
  }

  bool startAtRandomDistance = false;
  float hoverDistance = 0.3f;
  float timePerHover = 1.0f;
  bool on = true;

  void Reset();
  // Switching on goes on from the phase where the wave stopped.
  void Toggle(bool isOn);
  bool IsOn() const { return on; }

  void Start() override;
  void Update() override;

 protected:
  float origY = 0.0f;
  float startTime = 0.0f;
  float lastTimeDelta = 0.0f;
};

namespace SoundExample {

// The sound example scene's own copy, alike in every way.
class ConstantHover : public QZCommon::ConstantHover {
 public:
  static const engine::TypeInfo& StaticType() {
    return engine::MakeTypeInfo<ConstantHover, QZCommon::ConstantHover>("SoundExample.ConstantHover");
  }
  const engine::TypeInfo& GetTypeInfo() const override { return StaticType(); }
};

}  // namespace SoundExample
}  // namespace QZCommon
