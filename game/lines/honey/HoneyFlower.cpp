/*
 * Moves a flower through its growth stages, with the shown frame worked out from kind and stage
 * together: kind 2 at stage 3 is frame 3 + 2 * 5 = 13. Awake and Reset draw a kind before they
 * call SetFrame, since the frame depends on it.
 */
#include "game/lines/honey/HoneyFlower.h"

#include <algorithm>
#include <string>

#include "engine/loop/World.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"

namespace farm {

int HoneyFlower::RandomKind() { return engine::World::Current().GetRandom().Range(0, flowTypeCount); }

void HoneyFlower::Awake() {
  if (!svgFrameAnimator) svgFrameAnimator = GetComponent<engine::VectorFrameAnimator>();
  currentFrameIndex = 0;
  flowTypeIndex = RandomKind();
  SetFrame(0);
}

void HoneyFlower::SetFrame(int frameIndex) {
  currentFrameIndex = frameIndex;
  if (engine::VectorFrameAnimator* animator = svgFrameAnimator.Get()) animator->SetFrameIndex(static_cast<float>(ShownFrame()));
  // One sound per stage change: a stage that stays put says nothing again.
  if (currentFrameIndex > 0 && currentFrameIndex != soundIndex) {
    soundIndex = currentFrameIndex;
    MinigameSoundPlayer::Play("HoneyFlower" + std::to_string(currentFrameIndex));
  }
}

// The stage stops at 4; one step more would show the first frame of the next kind.
void HoneyFlower::IncreaseFrame() { SetFrame(std::min(currentFrameIndex + 1, flowStepCount)); }

void HoneyFlower::Reset() {
  currentFrameIndex = 0;
  flowTypeIndex = RandomKind();
  SetFrame(0);
}

}  // namespace farm
