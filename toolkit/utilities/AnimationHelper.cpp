/*
 * Writes speed or time to the states of an animation, either all of them or those chosen by name.
 * The time setters start playback, position the states and sample the pose; some then stop, the
 * others leave it running. A null animation is ignored.
 */
#include "toolkit/utilities/AnimationHelper.h"

#include "engine/anim/Animation.h"

namespace QZCommon {

void AnimationHelper::SetPlaySpeed(engine::Animation* animation, float speed) {
  if (!animation) return;
  for (engine::AnimationState* state : animation->States()) state->SetSpeed(speed);
}

void AnimationHelper::SetPlaySpeed(engine::Animation* animation, float speed, std::string_view animationName) {
  SetPlaySpeed(animation, speed, animationName, false);
}

void AnimationHelper::SetPlaySpeed(engine::Animation* animation, float speed, std::string_view animationName,
                                   bool notAnimationName) {
  if (!animation) return;
  for (engine::AnimationState* state : animation->States()) {
    // With notAnimationName true and the name "idle", a state "run" gives false != true and is
    // set, while "idle" gives true != true and is skipped.
    if ((state->Name() == animationName) != notAnimationName) state->SetSpeed(speed);
  }
}

void AnimationHelper::SetToTime(engine::Animation* animation, float time) {
  if (!animation) return;
  if (!animation->IsPlaying()) animation->Play();
  for (engine::AnimationState* state : animation->States()) state->SetTime(time);
  // Sampled before Stop, so the pose is taken while the animation is still playing.
  animation->Sample();
  animation->Stop();
}

void AnimationHelper::SetToPercentage(engine::Animation* animation, float percentage) {
  if (!animation) return;
  if (!animation->IsPlaying()) animation->Play();
  // The value is a fraction, not a number out of 100: SetToEnd passes 1.
  for (engine::AnimationState* state : animation->States()) state->SetNormalizedTime(percentage);
  animation->Sample();
  animation->Stop();
}

void AnimationHelper::SetToPercentageAndPlay(engine::Animation* animation, float percentage, float speed) {
  if (!animation) return;
  animation->Play();
  for (engine::AnimationState* state : animation->States()) {
    state->SetNormalizedTime(percentage);
    state->SetSpeed(speed);
  }
  animation->Sample();
}

void AnimationHelper::SetToTimeAndPlay(engine::Animation* animation, float time) {
  if (!animation) return;
  animation->Play();
  for (engine::AnimationState* state : animation->States()) {
    state->SetTime(time);
    // Also lets states run again that SetPlaySpeed had set to 0.
    state->SetSpeed(1.0f);
  }
  animation->Sample();
}

}  // namespace QZCommon
