/*
 * Drives the stream through a cycle of four states and scrolls its texture while it is not hidden.
 * StartToAnimate begins the appear clip, and AnimationFinishedCallback moves the state on at each
 * clip end: the first leads through HideJam to the disappear clip, the second back to Hidden,
 * where a new pulse can begin.
 */
#include "game/foundation/effects/AnimatedFlow.h"

#include "engine/loop/Clock.h"
#include "engine/render/Material.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"

namespace farm {

void AnimatedFlow::Start() {
  if (flowAppearAnimator) flowAppearAnimator->speed = kAnimatorSpeed;
  if (flowDisappearAnimator) flowDisappearAnimator->speed = kAnimatorSpeed;
}

void AnimatedFlow::Update() {
  if (currentState == JamStates::Hidden) return;
  // Scaled by frame time, so at a speed of 0.5 a frame of 0.02 s shifts the texture by 0.01.
  const engine::Vector2 step = uvScrollSpeed * engine::Time::deltaTime();
  for (const engine::Ref<engine::SkinnedMeshRenderer>& mesh : flowMeshes) {
    if (!mesh) continue;
    if (auto material = mesh->GetMaterial()) {
      material->SetTextureOffset(kTextureProperty, material->GetTextureOffset(kTextureProperty) + step);
    }
  }
}

bool AnimatedFlow::StartToAnimate() {
  if (currentState != JamStates::Hidden) return false;
  if (flowAppearAnimator) flowAppearAnimator->Play("Appear");
  if (flowDisappearAnimator) flowDisappearAnimator->Play("Nothing");
  currentState = JamStates::ShowingAnimated;
  MinigameSoundPlayer::Play("JamFlow");
  return true;
}

// Does not look at the state: called while the stream is still appearing, it cuts that short and
// OnJamAppeared is not raised for the pulse.
void AnimatedFlow::HideJam() {
  if (flowAppearAnimator) flowAppearAnimator->Play("Nothing");
  if (flowDisappearAnimator) flowDisappearAnimator->Play("Disappear");
  currentState = JamStates::HiddenAnimated;
}

void AnimatedFlow::SetJamColor(engine::Color color) {
  for (const engine::Ref<engine::SkinnedMeshRenderer>& mesh : flowMeshes) {
    if (!mesh) continue;
    if (auto material = mesh->GetMaterial()) material->SetColor(color);
  }
}

void AnimatedFlow::AnimationFinishedCallback() {
  switch (currentState) {
    case JamStates::ShowingAnimated:
      currentState = JamStates::Showing;
      // A listener that calls StartToAnimate from here is refused, since the state is not yet
      // Hidden.
      OnJamAppeared.Raise();
      HideJam();
      break;
    case JamStates::HiddenAnimated:
      currentState = JamStates::Hidden;
      break;
    default:
      break;
  }
}

}  // namespace farm
