#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"
#include "game/foundation/machines/GoodsMachine.h"

namespace farm {

// Hands a honey machine's events on to the squeezers, glasses, valves, flows and sounds the
// scene binds to them.
class HoneyMachineEvents : public engine::Component {
  ENGINE_TYPE(HoneyMachineEvents, engine::Component)

 public:
  static void Reflect(engine::Fields<HoneyMachineEvents>& f) {
    f.Add("goodsMachine", &HoneyMachineEvents::goodsMachine)
        .Add("progressHandler", &HoneyMachineEvents::progressHandler)
        .Add("goodAddedHandler", &HoneyMachineEvents::goodAddedHandler)
        .Add("inputCompleteHandler", &HoneyMachineEvents::inputCompleteHandler)
        .Add("goodDoneHandler", &HoneyMachineEvents::goodDoneHandler);
  }

  engine::Ref<GoodsMachine> goodsMachine;  // none: the machine on this object
  engine::UIEvent<float> progressHandler;
  engine::UIEvent<> goodAddedHandler;
  engine::UIEvent<> inputCompleteHandler;
  engine::UIEvent<> goodDoneHandler;

  void Awake() override;
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
