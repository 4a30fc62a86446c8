/*
 * Looks a clip up by name, loads its frames into the frame animator and steps through them with a
 * routine. Each Play first stops the previous run, so one routine at a time owns the counter. The
 * routine fetches the animator and clip again after every wait, since both can change meanwhile.
 */
#include "game/foundation/animation/SvgAnimator.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace farm {

void SvgAnimator::Awake() { frameAnimator = GetComponent<engine::VectorFrameAnimator>(); }

void SvgAnimator::Play(const std::string& clipName) {
  // The first match wins when two clips share a name.
  int index = 0;
  while (index < static_cast<int>(clips.size()) && clips[index].ClipName != clipName) ++index;
  if (index == static_cast<int>(clips.size())) {
    engine::Log::Warning("Could not find clip: " + clipName);
    return;
  }
  // Comes after the lookup, so a failed search disturbs nothing.
  Stop();
  currentClip = index;
  const SvgAnimationClip* found = &clips[index];
  if (engine::VectorFrameAnimator* animator = frameAnimator.Get()) {
    animator->SetFrames(found->Frames);
    // Toggling makes the animator take the new frames at once.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
  }
  isPlaying = true;
  counter = 0;
  // On an inactive object the frames are loaded but no routine runs, and the clip rests on its
  // first frame.
  if (GetSceneObject()->ActiveInHierarchy() && found->FPS > 0) StartRoutine(FrameRoutine(1.0f / found->FPS));
}

void SvgAnimator::Stop() {
  isPlaying = false;
  if (engine::VectorFrameAnimator* animator = frameAnimator.Get()) animator->SetFrameIndex(0);
  StopAllRoutines();
}

const SvgAnimationClip* SvgAnimator::CurrentClip() const {
  return currentClip >= 0 && currentClip < static_cast<int>(clips.size()) ? &clips[currentClip] : nullptr;
}

engine::Routine SvgAnimator::FrameRoutine(float interval) {
  // Waiting first gives frame 0 its full interval.
  co_await engine::Seconds(interval);
  while (true) {
    engine::VectorFrameAnimator* animator = frameAnimator.Get();
    const SvgAnimationClip* clip = CurrentClip();
    if (!animator || !clip) co_return;
    const int count = animator->FrameCount();
    const bool looping = clip->AnimationType == SvgAnimationClip::AnimationTypes::Looping;
    // With 3 frames the routine shows 1 and 2, waits once more, and reports here with the counter
    // at 2.
    if (counter >= count - 1 && !looping) {
      // A copy: a handler may play another clip or edit the list.
      const std::string name = clip->ClipName;
      OnAnimationDone.Raise(name);
      co_return;
    }
    // A looping clip without frames has nothing to step through.
    if (count <= 0) co_return;
    counter = (counter + 1) % count;
    animator->SetFrameIndex(static_cast<float>(counter));
    co_await engine::Seconds(interval);
  }
}

}  // namespace farm
