#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/VectorAsset.h"
#include "engine/core/Fields.h"

namespace farm {

// One named run of vector frames with its own rate, authored on an SvgAnimator.
struct SvgAnimationClip {
  enum class AnimationTypes { PlayOnce = 0, Looping = 1 };

  std::string ClipName = "Clip_00";
  std::vector<std::shared_ptr<engine::VectorAsset>> Frames;
  float FPS = 12.5f;
  AnimationTypes AnimationType = AnimationTypes::PlayOnce;

  static void Reflect(engine::Fields<SvgAnimationClip>& f) {
    f.Add("ClipName", &SvgAnimationClip::ClipName)
        .Add("Frames", &SvgAnimationClip::Frames)
        .Add("FPS", &SvgAnimationClip::FPS)
        .Add("AnimationType", &SvgAnimationClip::AnimationType);
  }
};

}  // namespace farm
