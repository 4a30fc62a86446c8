#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "toolkit/input/QZRaycastReceiver.h"
#include "toolkit/input/QZTouch.h"

namespace farm {

// Turns its receiver's touches into scene-bound events, and also hears the finger that touched
// it being lifted anywhere.
class TapEventInput : public engine::Component {
  ENGINE_TYPE(TapEventInput, engine::Component)

 public:
  static void Reflect(engine::Fields<TapEventInput>& f) { f.Add("raycastReceiver", &TapEventInput::raycastReceiver); }

  engine::Event<> OnTouchHandler;
  engine::Event<> OnReleaseHandler;
  engine::Event<> OnTouchAndReleaseHandler;
  engine::Event<> OnReleaseAnywhereHandler;
  engine::Ref<QZCommon::QZRaycastReceiver> raycastReceiver;
  int isTouched = -1;

  void Awake() override;
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
