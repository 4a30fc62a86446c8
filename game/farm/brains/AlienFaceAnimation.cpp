#include "game/farm/brains/AlienFaceAnimation.h"

#include <array>
#include <string>

namespace farm {

void AlienFaceAnimation::SwitchState(AlienFaceAnimationStates newState) {
  static constexpr std::array<std::string_view, 6> kClips{"", _normalClip, _beAmazedClip, _carryClip, _laughClip, _lookDownClip};
  faceState = newState;
  const auto i = static_cast<size_t>(newState);
  if (i > 0 && i < kClips.size() && animator) animator->Play(std::string(kClips[i]));
  OnSwitchingState.Raise(newState);
}

}  // namespace farm
