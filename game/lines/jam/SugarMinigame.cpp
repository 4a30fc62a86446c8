/*
 * Links a draggable package to a trigger: entering it starts the sugar, leaving it stops the
 * sugar, and letting go sends the package home.
 */
#include "game/lines/jam/SugarMinigame.h"

#include "engine/tween/Tweens.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"

namespace farm {

void SugarMinigame::Start() {
  if (draggingObj) {
    draggingTransform = engine::Ref<engine::Transform>(draggingObj->GetTransform());
    draggingCollider = engine::Ref<engine::Collider>(draggingObj->GetComponent<engine::Collider>());
    Listen(draggingObj->OnDragStop, [this](QZCommon::QZDrag*) { OnDragStopped(); });
    // The home is the world position at Start, so the package must already stand in its place by
    // then.
    draggingObjStartPos = draggingTransform->Position();
  }
  if (!triggerChecker) return;
  Listen(triggerChecker->OnEnterTrigger, [this](TriggerChecker*, engine::Collider* other) {
    // Testing other first keeps a null collider from matching a package that has no collider of
    // its own.
    if (other && other == draggingCollider.Get()) EnableSugarJar();
  });
  Listen(triggerChecker->OnExitTrigger, [this](TriggerChecker*, engine::Collider* other) {
    if (other && other == draggingCollider.Get()) DisableSugarJar();
  });
}

void SugarMinigame::OnDestroy() {
  // The way home takes 0.4 seconds and may still be running.
  if (draggingTransform) engine::Tweens::Kill(draggingTransform.Get());
}

void SugarMinigame::EnableSugarJar() {
  if (sugarJar) sugarJar->SetFrameIndex(1.0f);
  if (sugarParticle) sugarParticle->Play(0.0f);
  sugarSoundId = MinigameSoundPlayer::Play("SugarPackage");
}

void SugarMinigame::DisableSugarJar() {
  if (sugarJar) sugarJar->SetFrameIndex(0.0f);
  if (sugarParticle) sugarParticle->Stop();
  MinigameSoundPlayer::Stop(sugarSoundId);
  // Forgets the stopped sound, so its id is not used again.
  sugarSoundId = -1;
}

void SugarMinigame::OnDragStopped() {
  if (draggingTransform) engine::Tweens::Move(draggingTransform.Get(), draggingObjStartPos, kReturnTime);
}

}  // namespace farm
