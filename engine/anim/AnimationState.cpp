/*
 * Holds the time jumps of a clip state; each one makes events at the new time due again.
 */
#include "engine/anim/AnimationState.h"

#include <cmath>

namespace engine {

AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : name_(std::move(name)), clip_(std::move(clip)) {
  if (clip_) wrapMode_ = clip_->wrapMode;
}

void AnimationState::SetTime(float time) {
  if (!std::isfinite(time)) return;
  time_ = time;
  includeStart_ = true;
  ++version_;
}

float AnimationState::NormalizedTime() const {
  const float length = Length();
  return length > 0 ? static_cast<float>(time_ / length) : 0.0f;
}

void AnimationState::SetNormalizedTime(float normalizedTime) { SetTime(normalizedTime * Length()); }

// Playing backwards starts at the end: a clip of length 2 at speed -1 restarts at 2, not 0.
void AnimationState::Restart() {
  time_ = speed_ < 0 ? Length() : 0.0;
  includeStart_ = true;
  ++version_;
}

}  // namespace engine
