/*
 * Shows a bottle's cycle of filling, capping and coming back, each started by a call from outside.
 * Capping ends in OnCapAnimationDone whether or not the cap can be moved, so listeners to
 * OnCapReachedBottle are told in both cases.
 */
#include "game/lines/dairy/MilkBottle.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/lines/dairy/MilkSounds.h"

namespace farm {

void MilkBottle::Start() {
  if (bottleCapTransform) bottleCapObj = engine::Ref<engine::SceneObject>(bottleCapTransform->GetSceneObject());
  if (bottleCapObj) bottleCapObj->SetActive(false);
}

void MilkBottle::UpdateFillingProgress(float fraction) {
  engine::VectorFrameAnimator* animator = milkFillingAnimator.Get();
  if (!animator || animator->FrameCount() == 0) return;
  // Maps 0 to the first frame and 1 to the last: with 11 frames, 0.5 gives 10 * 0.5, frame 5. The
  // fraction is not clamped here, so callers keep it within 0 to 1.
  animator->SetFrameIndex(std::round(static_cast<float>(animator->FrameCount() - 1) * fraction));
}

void MilkBottle::MoveCapToBottle() {
  if (!bottleCapTransform || !bottleCapEndNode) {
    OnCapAnimationDone();
    return;
  }
  if (bottleCapObj) bottleCapObj->SetActive(true);
  // The callback tests a Ref instead of capturing this, because the bottle may be gone when the
  // move ends.
  engine::Ref<MilkBottle> self(this);
  engine::Tweens::Move(bottleCapTransform.Get(), bottleCapEndNode->Position(), _capMovementTime).OnComplete([self] {
    if (self) self->OnCapAnimationDone();
  });
}

void MilkBottle::OnCapAnimationDone() {
  MinigameSoundPlayer::Play(MilkSounds::MilkCap);
  OnCapReachedBottle.Raise();
}

void MilkBottle::ResetBottle() {
  if (bottleCapTransform && bottleCapStartNode) bottleCapTransform->SetPosition(bottleCapStartNode->Position());
  if (bottleCapObj) bottleCapObj->SetActive(false);
  GetTransform()->SetLocalScale(engine::Vector3(0, 0, 0));
  engine::Tweens::Scale(GetTransform(), fullScale, resetTime).SetEase(engine::Ease::OutBounce);
}

}  // namespace farm
