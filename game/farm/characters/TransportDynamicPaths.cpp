/*
 * Runs a one-good trip as a chain of callbacks: walk to the source slot, pull the good to the
 * carry point, walk home, hand it over. currentState goes from Idle to FetchingGoods to Delivering
 * and back to Idle, and a request is taken up only in Idle. Each walk or pull starts the next step
 * from its completion callback, so a step that starts no tween must move the trip on itself.
 */
#include "game/farm/characters/TransportDynamicPaths.h"

#include "engine/tween/Tweens.h"
#include "game/foundation/minigame/MinigameMessenger.h"

namespace farm {

void TransportDynamicPaths::Start() {
  SetupEventHandlers();
  // Home is wherever the carrier stands at this moment, and later trips end at this point.
  startPosition = GetTransform()->Position();
}

void TransportDynamicPaths::Gesture(AnimalAnimationType gesture) {
  if (animal) animal->PlayAnimation(gesture);
}

void TransportDynamicPaths::WalkTo(engine::Vector3 target, void (TransportDynamicPaths::*arrived)()) {
  // One walk at a time may drive the transform, so the earlier one is dropped before its handle is
  // overwritten.
  walk.Kill();
  const engine::Vector3 points[] = {GetTransform()->Position(), target};
  engine::Ref<TransportDynamicPaths> self(this);
  // With SetSpeedBased the third argument is a speed and not a time: 6 units at a walkingSpeed of
  // 2 take 3 seconds.
  walk = engine::Tweens::Path(GetTransform(), points, walkingSpeed)
             .SetSpeedBased(true)
             .SetEase(engine::Ease::Linear)
             .OnComplete([self, arrived] {
               if (self) (self.Get()->*arrived)();
             });
}

void TransportDynamicPaths::RequestMovingGoods() {
  if (currentState == TransportStates::Idle) StartMovingTowardsGoods();
}

void TransportDynamicPaths::StartMovingTowardsGoods() {
  if (!fromStorage) return;
  const std::optional<engine::Vector3> position = fromStorage->GetPositionFromIndex(fromStorage->GetFirstFilledSpace());
  // Both early returns come before the state changes, so the carrier stays Idle and a later
  // request can try again.
  if (!position) return;
  Gesture(AnimalAnimationType::Walk);
  currentState = TransportStates::FetchingGoods;
  WalkTo(*position, &TransportDynamicPaths::OnReachedGood);
}

void TransportDynamicPaths::OnReachedGood() {
  Gesture(AnimalAnimationType::Idle);
  GoodVisualizer* view = fromStorage ? fromStorage->RetreiveFirstGoodFromStorage() : nullptr;
  if (!view) {
    // Taken meanwhile: walk home empty-handed.
    WalkTowardsDelivery();
    return;
  }
  AttachGoodToCarryPoint(carryPoints.empty() ? nullptr : carryPoints.front().Get(), view);
  goodsCarried.emplace_back(view);
}

// The good is hung on the carry point first and then drawn to its local origin, so it keeps up
// with the carrier during the pull. Older tweens on the good are killed before the new one starts,
// as they would fight over its position.
void TransportDynamicPaths::AttachGoodToCarryPoint(engine::Transform* carryPoint, GoodVisualizer* view) {
  engine::Transform* good = view->GetTransform();
  if (carryPoint) good->SetParent(carryPoint, true);
  good->SetLocalRotation(engine::Quaternion::Identity());
  engine::Tweens::Kill(good);
  engine::Ref<TransportDynamicPaths> self(this);
  engine::Tweens::LocalMove(good, engine::Vector3(0, 0, 0), attachTime)
      .SetEase(engine::Ease::InBack)
      .OnComplete([self] {
        if (self) self->OnFetchedGoods();
      });
}

void TransportDynamicPaths::OnFetchedGoods() {
  // The pull ends attachTime after the good was taken; the walk home begins only if the carrier is
  // still fetching by then.
  if (currentState == TransportStates::FetchingGoods) WalkTowardsDelivery();
}

void TransportDynamicPaths::WalkTowardsDelivery() {
  Gesture(AnimalAnimationType::Walk);
  currentState = TransportStates::Delivering;
  if (MinigameMessenger* messenger = MinigameMessenger::Instance()) messenger->StartDeliveryRun(toStorage.Get());
  WalkTo(startPosition, &TransportDynamicPaths::OnArrivedAtBase);
}

void TransportDynamicPaths::OnArrivedAtBase() {
  // Idle has to be set before the request below, which would otherwise be ignored. The delivery
  // also comes first, so that the target is asked for room after it has been handed the good.
  currentState = TransportStates::Idle;
  Gesture(AnimalAnimationType::Idle);
  DeliverGoods();
  if (autoMoveGoods && HasGoodsToFetch()) RequestMovingGoods();
}

void TransportDynamicPaths::DeliverGoods() {
  for (const auto& good : goodsCarried) {
    if (!good || !toStorage) continue;
    good->GetTransform()->SetParent(nullptr, true);
    toStorage->AddAndMoveGoodToStorage(good.Get());
  }
  goodsCarried.clear();
}

}  // namespace farm
