/*
 * Shows the machine's progress as a fill frame, but only while unlocked and while the machine
 * holds a good; otherwise the frame last shown stays.
 */
#include "game/lines/honey/HoneyGlass.h"

namespace farm {

void HoneyGlass::Awake() {
  if (GoodsMachine* machine = goodsMachine.Get()) {
    Listen(machine->OnMachineProgress, [this](int, float fraction, MachineStates) { OnProgress(fraction); });
  }
}

int HoneyGlass::FillFrame(int frameCount, float fraction) {
  // With 11 frames, 0.95 gives 9.99 and so frame 9, 0.96 gives 10.09 and so frame 10, and 1.0
  // gives 10.49, still the last frame.
  return static_cast<int>(static_cast<float>(frameCount - 1) * fraction + 0.49f);
}

void HoneyGlass::ShowFrame(int frame) {
  if (engine::VectorFrameAnimator* animator = svgAnimator.Get()) animator->SetFrameIndex(static_cast<float>(frame));
}

void HoneyGlass::Lock() {
  locked = true;
  ShowFrame(0);
}

void HoneyGlass::Reset() {
  locked = false;
  ShowFrame(0);
}

void HoneyGlass::OnProgress(float fraction) {
  GoodsMachine* machine = goodsMachine.Get();
  engine::VectorFrameAnimator* animator = svgAnimator.Get();
  if (locked || !machine || !machine->GetGoodInMachine() || !animator) return;
  ShowFrame(FillFrame(animator->FrameCount(), fraction));
}

}  // namespace farm
