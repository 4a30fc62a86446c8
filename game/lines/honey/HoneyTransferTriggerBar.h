/*
 * Declares a bar that tips on request and keeps a HoneyTransfer scrolling meanwhile. Play is the
 * way in and does nothing while a tip is under way. Both references may be empty: the timing and
 * sound then run without the missing part.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/lines/honey/HoneyTransfer.h"

namespace farm {

// The bar over the belt: one tip forward, all the way back and home again, while the belt runs.
class HoneyTransferTriggerBar : public engine::Component {
  ENGINE_TYPE(HoneyTransferTriggerBar, engine::Component)

 public:
  static void Reflect(engine::Fields<HoneyTransferTriggerBar>& f) {
    f.Add("honeyTransfer", &HoneyTransferTriggerBar::honeyTransfer)
        .Add("triggerBar", &HoneyTransferTriggerBar::triggerBar)
        .Add("triggerAngle", &HoneyTransferTriggerBar::triggerAngle)
        .Add("stayTime", &HoneyTransferTriggerBar::stayTime)
        .Method("Play", &HoneyTransferTriggerBar::Play);
  }

  engine::Ref<HoneyTransfer> honeyTransfer;
  engine::Ref<engine::Transform> triggerBar;
  // Degrees to either side of zero, so the middle leg covers twice this angle.
  float triggerAngle = 20.0f;
  // Seconds for the whole tip, not for a pause at one end.
  float stayTime = 2.5f;
  bool isPlaying = false;
  // The tweens read their start value here, so change the angle through SetZRotation to keep the
  // bar in step.
  float zRotation = 0.0f;

  float ZRotation() const { return zRotation; }
  void SetZRotation(float value);
  void Play();
  bool IsBehaviour() const override { return false; }

 private:
  engine::Routine Tip();
  void TweenTo(float angle, float duration, bool settle);
};

}  // namespace farm
