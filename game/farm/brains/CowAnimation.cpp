/*
 * Translates cow states to clip names and back, and chains clips that lead into another.
 * SwitchState stores the state, plays its clip and then raises the event; when the animator
 * reports a finished clip, OnClipDone may call SwitchState again, so listeners hear of the
 * follow-up state too.
 */
#include "game/farm/brains/CowAnimation.h"

#include <array>

namespace farm {

namespace {
// The order must match CowAnimationStates, since the state's value is the index: Milking is 2 and
// picks _milkingClip. A new state needs its entry at the same place.
constexpr std::array<std::string_view, 12> kClipNames{
    "", CowClips::_eatingClip, CowClips::_milkingClip, CowClips::_poopingClip, CowClips::_standingClip,
    CowClips::_walkingClip, CowClips::_milkingFinishedClip, CowClips::_introKidnappingClip, CowClips::_kidnappingClip,
    CowClips::_brushingClip, CowClips::_fullClip, CowClips::_mooClip};
}  // namespace

std::string_view CowClipName(CowAnimationStates state) {
  // A negative value becomes a huge size_t here, so the one upper bound check catches it as well.
  const auto i = static_cast<size_t>(state);
  return i < kClipNames.size() ? kClipNames[i] : std::string_view{};
}

CowAnimationStates CowStateFromClip(std::string_view clip) {
  for (size_t i = 1; i < kClipNames.size(); ++i) {
    if (kClipNames[i] == clip) return static_cast<CowAnimationStates>(i);
  }
  return CowAnimationStates::None;
}

void CowAnimation::Awake() {
  animator = engine::Ref<SvgAnimator>(GetComponentInChildren<SvgAnimator>(true));
  if (animator) Listen(animator->OnAnimationDone, [this](std::string clip) { OnClipDone(clip); });
}

void CowAnimation::SwitchState(CowAnimationStates newState) {
  cowState = newState;
  const std::string_view clip = CowClipName(newState);
  // Without a clip or an animator nothing plays, yet the state has changed and the event is still
  // raised.
  if (!clip.empty() && animator) animator->Play(std::string(clip));
  OnSwitchingState.Raise(newState);
}

void CowAnimation::OnClipDone(const std::string& clip) {
  // The follow-up is chosen by the clip that ended, not by cowState. Clips not listed here leave
  // the state as it is until SwitchState is called.
  switch (CowStateFromClip(clip)) {
    case CowAnimationStates::Milking: SwitchState(CowAnimationStates::Full); break;
    case CowAnimationStates::IntroKidnapping: SwitchState(CowAnimationStates::Kidnapping); break;
    case CowAnimationStates::Moo: SwitchState(CowAnimationStates::Standing); break;
    default: break;
  }
}

}  // namespace farm
