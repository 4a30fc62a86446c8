#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"

namespace farm {

// Raises its authored event `delayTime` seconds after Play, on its own object's time.
class DelayCall : public engine::Component {
  ENGINE_TYPE(DelayCall, engine::Component)

 public:
  static void Reflect(engine::Fields<DelayCall>& f) {
    f.Add("delayTime", &DelayCall::delayTime)
        .Add("finishHandler", &DelayCall::finishHandler)
        .Method("Play", &DelayCall::Play);
  }

  float delayTime = 0.0f;
  engine::UIEvent<> finishHandler;

  void Play();
  bool IsBehaviour() const override { return false; }

 private:
  engine::Routine WaitAndFinish();
};

}  // namespace farm
