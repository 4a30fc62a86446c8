#pragma once
#include <string>
#include <vector>

#include "engine/anim/VectorFrameAnimator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/foundation/animation/SvgAnimationClip.h"

namespace farm {

// Plays named clips on the frame animator of its object and says when a clip that does not loop
// has shown its last frame for a full interval.
class SvgAnimator : public engine::Component {
  ENGINE_TYPE(SvgAnimator, engine::Component)

 public:
  static void Reflect(engine::Fields<SvgAnimator>& f) {
    f.Add("clips", &SvgAnimator::clips)
        .Method("Play", &SvgAnimator::Play)
        .Method("Stop", &SvgAnimator::Stop);
  }

  std::vector<SvgAnimationClip> clips;
  // Raised with the clip's name; the animator then still counts as playing.
  engine::Event<std::string> OnAnimationDone;

  // An unknown name is logged and leaves the running clip alone.
  void Play(const std::string& clipName);
  void Stop();
  bool IsPlaying() const { return isPlaying; }
  // Null before the first clip, or once the clip list no longer holds it.
  const SvgAnimationClip* CurrentClip() const;
  int Counter() const { return counter; }

  void Awake() override;
  bool IsBehaviour() const override { return false; }

 private:
  engine::Routine FrameRoutine(float interval);

  bool isPlaying = false;
  engine::Ref<engine::VectorFrameAnimator> frameAnimator;
  // An index, so that editing the clip list never leaves a dangling clip.
  int currentClip = -1;
  int counter = 0;
};

}  // namespace farm
