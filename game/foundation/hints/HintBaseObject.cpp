/*
 * Keeps a hint repeating through one-shot timers: ShowHint plays the animation if the machine is
 * visible, then ResetCooldown books the next ShowHint whether or not anything played. A single
 * timer handle is kept, so each booking cancels the one before.
 */
#include "game/foundation/hints/HintBaseObject.h"

#include "engine/loop/World.h"
#include "game/foundation/hints/HintMachine.h"
#include "game/foundation/machines/GoodsMachine.h"

namespace farm {

void HintBaseObject::Start() {
  HintMachine* machine = hintMachine.Get();
  if (machine) machine->AddHintToList(this);
  if (!delayFirstHint) {
    ShowHint();
    return;
  }
  GoodsMachine* goodsMachine = machine ? machine->GetGoodsMachine() : nullptr;
  if (!goodsMachine) return;
  // This first timer is not kept: only a scene change ends it.
  Listen(goodsMachine->OnMachinePoppedUp, [this] { Helper::Invoke(this, [this] { ShowHint(); }, kDelayAfterPopUp); });
}

void HintBaseObject::OnDestroy() {
  Helper::CancelInvoke(showHintMethod);
  showHintMethod = {};
  StopHintAnimation();
}

void HintBaseObject::ShowHint() {
  HintMachine* machine = hintMachine.Get();
  GoodsMachine* goodsMachine = machine ? machine->GetGoodsMachine() : nullptr;
  if (goodsMachine && !goodsMachine->IsInvisible()) PlayHintAnimation();
  ResetCooldown();
}

// A speed-up shortens a single wait: GetHintWaitTime reads the flag first and it is cleared
// afterwards, so the order matters.
void HintBaseObject::ResetCooldown() {
  Helper::CancelInvoke(showHintMethod);
  const float wait = GetHintWaitTime();
  showHintMethod = Helper::Invoke(this, [this] { ShowHint(); }, wait);
  isSpedUp = false;
}

// With the default fields a normal wait lies between 1.5 and 2.5 seconds, and a sped-up one is
// 1.0.
float HintBaseObject::GetHintWaitTime() const {
  if (isSpedUp) return spedUpTimeBetweenHints;
  return timeBetweenHints + engine::World::Current().GetRandom().Range(0.0f, randomExtraMaximumTimeBetweenHints);
}

void HintBaseObject::TryToCancelTween(const engine::Tween& tween) {
  if (tween.IsActive()) tween.Kill(true);
}

}  // namespace farm
