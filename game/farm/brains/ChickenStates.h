#pragma once
#include <string_view>

namespace farm {

// The chicken clips; a clip is named exactly like its value.
enum class ChickenStates { None = 0, Idle, IntroEating, Eating, IntroRunning, Running, Walking, Chirp };

struct ChickenClips {
  static constexpr std::string_view _idleClip = "Idle";
  static constexpr std::string_view _introEating = "IntroEating";
  static constexpr std::string_view _eatClip = "Eating";
  static constexpr std::string_view _introRunningClip = "IntroRunning";
  static constexpr std::string_view _runningClip = "Running";
  static constexpr std::string_view _walkingClip = "Walking";
  static constexpr std::string_view _chripClip = "Chirp";
};

// "" for None and for values out of range.
std::string_view ChickenClipName(ChickenStates state);
// None for an unknown name.
ChickenStates ChickenStateFromClip(std::string_view clip);

}  // namespace farm
