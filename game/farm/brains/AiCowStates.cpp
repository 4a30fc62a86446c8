#include "game/farm/brains/AiCowStates.h"

#include <vector>

#include "engine/tween/Tweens.h"
#include "game/farm/brains/AiCowBrain.h"
#include "game/farm/brains/AnimalWalk.h"
#include "game/farm/brains/CowHerdHub.h"

namespace farm {

void AiCowStateMoveToRandomPoint::Initialize(engine::SceneObject* brain) {
  AiRandomWalkState::Initialize(brain);
  cowAnimation = engine::Ref<CowAnimation>(brain->GetComponent<CowAnimation>());
}

bool AiCowStateMoveToRandomPoint::IsEndPointUsed(engine::Vector3 point) {
  CowHerdHub* hub = CowHerdHub::Current();
  return hub && hub->IsEndPointUsed(point);
}

void AiCowStateMoveToRandomPoint::AddEndPoint(engine::Vector3 point) {
  if (CowHerdHub* hub = CowHerdHub::Current()) hub->AddEndPoint(point);
}

void AiCowStateMoveToRandomPoint::RemoveEndPoint(engine::Vector3 point) {
  if (CowHerdHub* hub = CowHerdHub::Current()) hub->RemoveEndPoint(point);
}

void AiCowStateMoveToRandomPoint::OnWalkStarted() {
  if (cowAnimation) cowAnimation->SwitchState(CowAnimationStates::Walking);
}

void AiCowStateWalkToMilkingSpot::Initialize(engine::SceneObject* brain) {
  AiCowState::Initialize(brain);
  localTransform = engine::Ref<engine::Transform>(brain->GetTransform());
}

void AiCowStateWalkToMilkingSpot::Start() {
  AiCowState::Start();
  if (!localTransform) return;
  const std::vector<engine::Vector3> points{localTransform->Position(), _milkingPosition};
  WalkAlong(localTransform.Get(), points, _walkSpeed, [this] { Complete(false); });
}

void AiCowStateWalkToMilkingSpot::Complete(bool wasCanceled) {
  if (localTransform) engine::Tweens::Kill(localTransform.Get());
  AiCowState::Complete(wasCanceled);
}

void AiCowStateMilked::Initialize(engine::SceneObject* brain) {
  AiCowState::Initialize(brain);
  cowBrain = engine::Ref<AiCowBrain>(brain->GetComponent<AiCowBrain>());
  cowMovement = engine::Ref<CowMovement>(brain->GetComponent<CowMovement>());
}

void AiCowStateMilked::Start() {
  AiCowState::Start();
  if (CowHerdHub* hub = CowHerdHub::Current()) hub->CowReadyToBeMilked(cowBrain.Get());
}

void AiCowStateMilked::Update() {
  if (cowMovement) cowMovement->Rotate(MoveDirections::Left);
}

void AiCowStateDoneWithMilking::Initialize(engine::SceneObject* brain) {
  AiCowState::Initialize(brain);
  cowBrain = engine::Ref<AiCowBrain>(brain->GetComponent<AiCowBrain>());
}

void AiCowStateDoneWithMilking::Start() {
  AiCowState::Start();
  activeInvoke = Helper::Invoke(brainObject.Get(), [this] {
    if (CowHerdHub* hub = CowHerdHub::Current()) hub->CowMilkingDone(cowBrain.Get());
    Complete(false);
  }, kDoneTime);
}

void AiCowStateDoneWithMilking::Complete(bool wasCanceled) {
  AiCowState::Complete(wasCanceled);
  Helper::CancelInvoke(activeInvoke);
  activeInvoke = {};
}

void AiCowStatePoo::Initialize(engine::SceneObject* brain) {
  AiCowState::Initialize(brain);
  cowEffectManager = engine::Ref<CowEffectManager>(brain->GetComponent<CowEffectManager>());
}

void AiCowStatePoo::Start() {
  AiCowState::Start();
  if (cowEffectManager) cowEffectManager->PlayEffect(CowEffectTypes::Sweat);
  activeInvoke = Helper::Invoke(brainObject.Get(), [this] {
    if (cowEffectManager) cowEffectManager->PlayEffect(CowEffectTypes::Poop);
    MinigameSoundPlayer::Play("CowPooping");
    activeInvoke = Helper::Invoke(brainObject.Get(), [this] { Complete(false); }, kPhaseTime);
  }, kPhaseTime);
}

void AiCowStatePoo::Complete(bool wasCanceled) {
  AiCowState::Complete(wasCanceled);
  Helper::CancelInvoke(activeInvoke);
  activeInvoke = {};
}

void AiCowStateGettingBeamedUp::Initialize(engine::SceneObject* brain) {
  AiCowState::Initialize(brain);
  cowTransform = engine::Ref<engine::Transform>(brain->GetTransform());
}

void AiCowStateGettingBeamedUp::Start() {
  AiCowState::Start();
  if (!cowTransform) return;
  engine::Tweens::LocalMoveY(cowTransform.Get(), 2.1f, 2.0f).SetEase(engine::Ease::InSine).OnComplete([this] {
    SwitchClip(CowAnimationStates::Standing);
  });
}

void AiCowStateGettingBeamedUp::Complete(bool wasCanceled) {
  if (engine::Transform* transform = cowTransform.Get()) {
    engine::Tweens::Kill(transform);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::LocalMoveY(transform, 0.0f, 0.5f).SetEase(engine::Ease::InSine))
        .Insert(0.4f, engine::Tweens::PunchScale(transform, {0.0f, -0.2f, 0.0f}, 0.5f, 5, 0.3f))
        .SetTarget(transform);
  }
  AiCowState::Complete(wasCanceled);
}

void AiCowStateBrush::Start() {
  AiCowState::Start();
  brushingSoundId = MinigameSoundPlayer::Play("Brush");
}

void AiCowStateBrush::Complete(bool wasCanceled) {
  AiCowState::Complete(wasCanceled);
  MinigameSoundPlayer::Stop(brushingSoundId, 0.4f);
  brushingSoundId = -1;
}

}  // namespace farm
