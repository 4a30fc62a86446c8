/*
 * Plays one UFO visit as a chain in which each step starts the next by a timer or a tween: wait,
 * search, flight, beam, getting stuck, flight home. Only the search can go back, to a new wait
 * when it finds no cow; the flight home starts nothing further. LookForCow stores the cow, her
 * transform and her parent for the later steps.
 */
#include "game/lines/dairy/AlienMinigame.h"

#include "engine/core/Log.h"
#include "engine/loop/World.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/lines/dairy/CowMinigame.h"

namespace farm {

void AlienMinigame::Start() {
  if (lightBeamObj) lightBeamObj->SetActive(false);
  if (groundLightObj) groundLightObj->SetActive(false);
  StartWait();
}

void AlienMinigame::StartWait() {
  if (alienSVGTransform) {
    // StartWait runs again after each failed search, so the endless bobbing from the last round is
    // ended before a new one starts on the same transform.
    engine::Tweens::Kill(alienSVGTransform.Get());
    engine::Tweens::LocalMoveY(alienSVGTransform.Get(), 0.25f, 0.7f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
  }
  const float wait = engine::World::Current().GetRandom().Range(kMinWait, kMaxWait);
  activeInvoke = Helper::Invoke(this, [this] { LookForCow(); }, wait);
}

void AlienMinigame::LookForCow() {
  CowMinigame* hub = CowMinigame::Instance();
  AiCowBrain* cow = hub ? hub->GetIdleOrWalkingCow() : nullptr;
  if (!cow) return StartWait();
  selectedCow = engine::Ref<AiCowBrain>(cow);
  cowTransform = engine::Ref<engine::Transform>(cow->GetTransform());
  // Remembered now because Stuck hangs the cow on the UFO and must later put her back.
  cowParent = engine::Ref<engine::Transform>(cow->GetTransform()->Parent());
  // Out of Idle and Walking, the cow is no longer accepted by the brush, the hay or another search
  // while the UFO is on its way.
  cow->SwitchCowState(CowAIStates::WaitToGetBeamedUp);
  engine::Log::Info("The UFO comes for " + cow->GetSceneObject()->Name() + ".");
  const engine::Vector3 cowPosition = cowTransform->Position();
  // Takes x and z from the cow but keeps the UFO's height: at height 4, a cow at (2, 0, 1) gives
  // the target (2, 4, 1).
  FlyTo({cowPosition.x, GetTransform()->Position().y, cowPosition.z}, [this] { ArrivedAtCow(); });
  SetFace(AlienFaceAnimationStates::Normal);
  if (alienTearsAnimation) alienTearsAnimation->Play("None");
  if (ufoLightsAnimation) ufoLightsAnimation->Play("Lights");
  MinigameSoundPlayer::Play("AlienExcited");
  flySoundId = MinigameSoundPlayer::Play("AlienShipFly");
}

void AlienMinigame::FlyTo(engine::Vector3 target, std::function<void()> onArrive) {
  // Being speed-based, the move reads the last argument as units per second: 5 units at 2.5 take 2
  // seconds.
  engine::Tweens::Move(GetTransform(), target, _movementSpeed)
      .SetSpeedBased()
      .SetEase(engine::Ease::Linear)
      .OnComplete(std::move(onArrive));
}

void AlienMinigame::ArrivedAtCow() {
  if (lightBeamObj) lightBeamObj->SetActive(true);
  if (groundLightObj) groundLightObj->SetActive(true);
  SetFace(AlienFaceAnimationStates::Laugh);
  if (selectedCow) selectedCow->SwitchCowState(CowAIStates::GettingBeamedUp);
  MinigameSoundPlayer::Play("AlienGrab");
  MinigameSoundPlayer::Play("AlienAbduct");
  activeInvoke = Helper::Invoke(this, [this] { Stuck(); }, 2.0f);
}

void AlienMinigame::Stuck() {
  if (lightBeamObj) lightBeamObj->SetActive(false);
  if (groundLightObj) groundLightObj->SetActive(false);
  if (cowTransform) cowTransform->SetParent(GetTransform(), true);
  // The cow shakes along with the UFO as its child. The punch lasts 1 second and FlyHome starts
  // after 1.3, so she is back under her own parent before the UFO leaves.
  engine::Tweens::PunchPosition(GetTransform(), {0.0f, 0.3f, 0.0f}, 1.0f, 8, 1.0f).OnComplete([this] {
    if (cowTransform) cowTransform->SetParent(cowParent.Get(), true);
  });
  SetFace(AlienFaceAnimationStates::BeAmazed);
  activeInvoke = Helper::Invoke(this, [this] { FlyHome(); }, 1.3f);
}

void AlienMinigame::FlyHome() {
  SetFace(AlienFaceAnimationStates::Carry);
  if (alienTearsAnimation) alienTearsAnimation->Play("Tears");
  if (selectedCow) selectedCow->SwitchCowState(CowAIStates::DoneWithMilking);
  FlyTo(_startPosition, [] {});
  MinigameSoundPlayer::Play("AlienSad");
  MinigameSoundPlayer::Stop(flySoundId, 2.0f);
  flySoundId = -1;
}

void AlienMinigame::SetFace(AlienFaceAnimationStates face) {
  if (alienFaceAnimation) alienFaceAnimation->SwitchState(face);
}

void AlienMinigame::OnDestroy() {
  Helper::CancelInvoke(activeInvoke);
  activeInvoke = {};
  // The flight and punch callbacks capture this, so their tweens must not outlive the component.
  engine::Tweens::Kill(GetTransform());
  if (alienSVGTransform) engine::Tweens::Kill(alienSVGTransform.Get());
}

}  // namespace farm
