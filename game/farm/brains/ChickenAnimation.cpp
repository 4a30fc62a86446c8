#include "game/farm/brains/ChickenAnimation.h"

#include <array>

namespace farm {

namespace {
constexpr std::array<std::string_view, 8> kClipNames{
    "", ChickenClips::_idleClip, ChickenClips::_introEating, ChickenClips::_eatClip,
    ChickenClips::_introRunningClip, ChickenClips::_runningClip, ChickenClips::_walkingClip, ChickenClips::_chripClip};
}  // namespace

std::string_view ChickenClipName(ChickenStates state) {
  const auto i = static_cast<size_t>(state);
  return i < kClipNames.size() ? kClipNames[i] : std::string_view{};
}

ChickenStates ChickenStateFromClip(std::string_view clip) {
  for (size_t i = 1; i < kClipNames.size(); ++i) {
    if (kClipNames[i] == clip) return static_cast<ChickenStates>(i);
  }
  return ChickenStates::None;
}

void ChickenAnimation::Awake() {
  animator = engine::Ref<SvgAnimator>(GetComponentInChildren<SvgAnimator>(true));
  if (animator) Listen(animator->OnAnimationDone, [this](std::string clip) { OnClipDone(clip); });
}

void ChickenAnimation::SwitchState(ChickenStates newState) {
  chickenState = newState;
  const std::string_view clip = ChickenClipName(newState);
  if (!clip.empty() && animator) animator->Play(std::string(clip));
  OnSwitchingState.Raise(newState);
}

void ChickenAnimation::OnClipDone(const std::string& clip) {
  switch (ChickenStateFromClip(clip)) {
    case ChickenStates::IntroEating: SwitchState(ChickenStates::Eating); break;
    case ChickenStates::IntroRunning: SwitchState(ChickenStates::Running); break;
    default: break;
  }
}

}  // namespace farm
