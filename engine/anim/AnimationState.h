#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

// One clip of a legacy Animation, with its own playback time and speed.
class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

  const std::string& Name() const { return name_; }
  const std::shared_ptr<AnimationClip>& Clip() const { return clip_; }
  float Length() const { return clip_ ? clip_->length : 0.0f; }

  // Seconds since the start, unwrapped: a looping state runs past its length.
  float Time() const { return static_cast<float>(time_); }
  // Setting the time jumps there; events exactly at the new time come with the next step.
  void SetTime(float time);
  float NormalizedTime() const;
  void SetNormalizedTime(float normalizedTime);

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  float Weight() const { return weight_; }
  void SetWeight(float weight) { weight_ = weight; }

  // Default takes the clip's mode (and the owner's when the clip has none).
  WrapMode GetWrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

  // Whether the state plays.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) {
    enabled_ = enabled;
    ++version_;
  }

 private:
  friend class Animation;
  void Restart();

  std::string name_;
  std::shared_ptr<AnimationClip> clip_;
  double time_ = 0;
  float speed_ = 1.0f;
  float weight_ = 1.0f;
  WrapMode wrapMode_ = WrapMode::Default;
  bool enabled_ = false;
  bool includeStart_ = true;  // events at the current time are still due
  uint64_t version_ = 0;      // bumped by every jump, so a step can tell that a handler moved it
};

}  // namespace engine
