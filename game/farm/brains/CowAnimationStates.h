#pragma once
#include <string_view>

namespace farm {

// The cow clips; a clip is named exactly like its value.
enum class CowAnimationStates {
  None = 0, Eating, Milking, Pooping, Standing, Walking, MilkingFinished, IntroKidnapping, Kidnapping, Brushing, Full, Moo
};

struct CowClips {
  static constexpr std::string_view _eatingClip = "Eating";
  static constexpr std::string_view _milkingClip = "Milking";
  static constexpr std::string_view _poopingClip = "Pooping";
  static constexpr std::string_view _standingClip = "Standing";
  static constexpr std::string_view _walkingClip = "Walking";
  static constexpr std::string_view _milkingFinishedClip = "MilkingFinished";
  static constexpr std::string_view _introKidnappingClip = "IntroKidnapping";
  static constexpr std::string_view _kidnappingClip = "Kidnapping";
  static constexpr std::string_view _brushingClip = "Brushing";
  static constexpr std::string_view _fullClip = "Full";
  static constexpr std::string_view _mooClip = "Moo";
};

// "" for None and values out of range; None for an unknown name.
std::string_view CowClipName(CowAnimationStates state);
CowAnimationStates CowStateFromClip(std::string_view clip);

}  // namespace farm
