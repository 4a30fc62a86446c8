#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace farm {

// Hands a tap on its receiver on to the calls the honey scene binds to it (bees, the comb).
class HoneyTapEvents : public engine::Component {
  ENGINE_TYPE(HoneyTapEvents, engine::Component)

 public:
  static void Reflect(engine::Fields<HoneyTapEvents>& f) {
    f.Add("raycastReceiver", &HoneyTapEvents::raycastReceiver).Add("tapHandler", &HoneyTapEvents::tapHandler);
  }

  engine::Ref<QZCommon::QZRaycastReceiver> raycastReceiver;  // none: the receiver on this object
  engine::UIEvent<> tapHandler;

  void Awake() override;
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
