/*
 * Declares a small player that is driven by name through the reflected Play and Stop, and keeps
 * its position in a counter shared with its routine.
 */
#pragma once
#include "engine/anim/VectorFrameAnimator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace farm {

// Steps through the frames the frame animator of its object already holds.
class FrameAnimationHelper : public engine::Component {
  ENGINE_TYPE(FrameAnimationHelper, engine::Component)

 public:
  enum class AnimationType { PlayOnce = 0, Looping = 1 };

  static void Reflect(engine::Fields<FrameAnimationHelper>& f) {
    f.Add("animationType", &FrameAnimationHelper::animationType)
        .Add("FPS", &FrameAnimationHelper::FPS)
        .Method("Play", &FrameAnimationHelper::Play)
        .Method("Stop", &FrameAnimationHelper::Stop);
  }

  AnimationType animationType = AnimationType::PlayOnce;
  // The default gives 1 / 12.5 = 0.08 seconds a frame; at zero or below Play starts no routine.
  float FPS = 12.5f;

  void Play();
  void Stop();
  bool IsPlaying() const { return isPlaying; }
  int Counter() const { return counter; }

  bool IsBehaviour() const override { return false; }

 private:
  engine::Routine FrameRoutine(float interval);

  engine::Ref<engine::VectorFrameAnimator> animator;
  engine::RoutineHandle routine;
  // Index of the frame the routine showed last; Play resets it, Stop leaves it as it is.
  int counter = 0;
  // Follows the calls to Play and Stop, so it stays true after a single run has reached its last
  // frame.
  bool isPlaying = false;
};

}  // namespace farm
