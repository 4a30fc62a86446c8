#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace QZCommon {

// One persistent frame-rate read-out in the on-screen text of its object; copies made by later
// scenes remove themselves.
class FPSReadOut : public engine::Component {
  ENGINE_TYPE(FPSReadOut, engine::Component)

 public:
  static void Reflect(engine::Fields<FPSReadOut>& f) { f.Add("updateInterval", &FPSReadOut::updateInterval); }

  float updateInterval = 0.5f;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Text> text;
  float timeleft = 0.0f;
  float accum = 0.0f;
  int frames = 0;
};

}  // namespace QZCommon
