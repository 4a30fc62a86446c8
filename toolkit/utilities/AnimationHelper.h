#pragma once
#include <string_view>

namespace engine {
class Animation;
}

namespace QZCommon {

// Sets the speed and time of the states of a legacy animation component; the loader freezes and
// resumes its animation with these.
class AnimationHelper {
 public:
  static void SetPlaySpeed(engine::Animation* animation, float speed);
  static void SetPlaySpeed(engine::Animation* animation, float speed, std::string_view animationName);
  // notAnimationName true: every state except the named one.
  static void SetPlaySpeed(engine::Animation* animation, float speed, std::string_view animationName,
                           bool notAnimationName);
  static void SetToTime(engine::Animation* animation, float time);
  static void SetToPercentage(engine::Animation* animation, float percentage);
  static void SetToEnd(engine::Animation* animation) { SetToPercentage(animation, 1.0f); }
  static void SetToPercentageAndPlay(engine::Animation* animation, float percentage, float speed = 1.0f);
  static void SetToTimeAndPlay(engine::Animation* animation, float time);
};

}  // namespace QZCommon
