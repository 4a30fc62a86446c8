/*
 * Play starts a routine that advances a wrapping counter and shows that frame at a fixed interval;
 * Stop ends it and returns to frame 0.
 */
#include "game/foundation/animation/FrameAnimationHelper.h"

namespace farm {

void FrameAnimationHelper::Play() {
  counter = 0;
  isPlaying = true;
  animator = GetComponent<engine::VectorFrameAnimator>();
  // An older routine left running would advance the same counter and double the speed.
  if (routine) StopRoutine(routine);
  routine = {};
  if (FPS > 0) routine = StartRoutine(FrameRoutine(1.0f / FPS));
}

void FrameAnimationHelper::Stop() {
  isPlaying = false;
  if (engine::VectorFrameAnimator* frames = animator.Get()) frames->SetFrameIndex(0);
  if (routine) StopRoutine(routine);
  routine = {};
}

engine::Routine FrameAnimationHelper::FrameRoutine(float interval) {
  // Steps at once: the first frame shown is frame 1.
  while (true) {
    engine::VectorFrameAnimator* frames = animator.Get();
    if (!frames) co_return;
    const int count = frames->FrameCount();
    // With 5 frames a single run shows 1 to 4 and ends when the counter is 4.
    if (counter >= count - 1 && animationType != AnimationType::Looping) co_return;
    // Keeps a looping run without frames from dividing by zero below.
    if (count <= 0) co_return;
    counter = (counter + 1) % count;
    frames->SetFrameIndex(static_cast<float>(counter));
    co_await engine::Seconds(interval);
  }
}

}  // namespace farm
