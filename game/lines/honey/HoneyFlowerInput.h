#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"
#include "game/foundation/machines/BaseInput.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace farm {

// A flower's taps: when they are complete the flower calls a bee instead of completing, and
// waits, deaf to further taps, until the bee's return finishes it.
class HoneyFlowerInput : public BaseInput {
  ENGINE_TYPE(HoneyFlowerInput, BaseInput)

 public:
  static void Reflect(engine::Fields<HoneyFlowerInput>& f) {
    f.Add("flowerReadyHandler", &HoneyFlowerInput::flowerReadyHandler)
        .Add("noOfTapsToComplete", &HoneyFlowerInput::noOfTapsToComplete)
        .Add("useTouch", &HoneyFlowerInput::useTouch)
        .Add("raycastReceiver", &HoneyFlowerInput::raycastReceiver)
        .Method("Finish", &HoneyFlowerInput::Finish)
        .Method("CompleteInput", &HoneyFlowerInput::CompleteInput);
  }

  engine::UIEvent<> flowerReadyHandler;
  int noOfTapsToComplete = 1;
  bool useTouch = false;
  engine::Ref<QZCommon::QZRaycastReceiver> raycastReceiver;
  int currentTapCount = 0;

  void Awake() override;
  void OnTap();
  void Finish();
  void CompleteInput();
  void Reset() override { currentTapCount = 0; }
  bool IsBehaviour() const override { return false; }

 private:
  float Fraction() const;
};

}  // namespace farm
