/*
 * Carries goods from one storage to another through the states Idle, FetchingGoods, Delivering,
 * Returning and Idle again. RequestMovingGoods starts a run, and later steps are set off by the
 * end of a tween, a path or a pause. The handlers for loading and for arrival at the target check
 * currentState, so a repeated completion has no effect. With startsAtStorage the animal loads
 * where it stands and follows its PathAnimation; otherwise it walks to the first waypoint and uses
 * its own tweens. Awake must come before Start, as it finds that path and stores the start
 * position.
 */
#include "game/farm/characters/TransportAnimal.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game/foundation/minigame/MinigameMessenger.h"
#include "game/foundation/shell/Helper.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"

namespace farm {

void TransportAnimal::Awake() {
  deliveryPath = engine::Ref<engine::PathAnimation>(GetSceneObject()->GetComponent<engine::PathAnimation>());
  startPosition = GetTransform()->Position();
}

void TransportAnimal::Start() {
  SetupEventHandlers();
  SetupDeliveryPath();
  StoreReversedPath();
}

void TransportAnimal::OnDestroy() {
  walk.Kill();
  Helper::CancelInvoke(pauseInvoke);
}

void TransportAnimal::SetupDeliveryPath() {
  if (deliveryPath) Listen(deliveryPath->onComplete, [this] { OnArrivedAtDeliveryStorage(); });
}

// Prepares the way back. With startsAtStorage, waypoints A, B, C become C, B, A; otherwise it runs
// straight from the last waypoint to the start position. An empty list makes WalkBackToBase arrive
// at once.
void TransportAnimal::StoreReversedPath() {
  returningPath.clear();
  if (!deliveryPath || deliveryPath->waypoints.empty()) return;
  if (!startsAtStorage) {
    returningPath = {deliveryPath->waypoints.back(), startPosition};
    return;
  }
  returningPath.assign(deliveryPath->waypoints.rbegin(), deliveryPath->waypoints.rend());
}

void TransportAnimal::Gesture(AnimalAnimationType gesture) {
  if (animal) animal->PlayAnimation(gesture);
}

engine::Tween TransportAnimal::Walk(std::vector<engine::Vector3> points, float duration, bool speedBased,
                                    void (TransportAnimal::*arrived)()) {
  // One walk at a time: an older tween would go on moving the same transform and could still call
  // its own arrival step.
  walk.Kill();
  engine::Ref<TransportAnimal> self(this);
  walk = engine::Tweens::Path(GetTransform(), points, duration).SetSpeedBased(speedBased).OnComplete([self, arrived] {
    if (self) (self.Get()->*arrived)();
  });
  if (deliveryPath && deliveryPath->easeType != engine::Ease::Unset) walk.SetEase(deliveryPath->easeType);
  return walk;
}

void TransportAnimal::RequestMovingGoods() {
  if (currentState != TransportStates::Idle) {
    // A flag and not a count: three requests during one run are remembered as one.
    hasQueuedUpWork = true;
    return;
  }
  if (!startsAtStorage) {
    WalkToGoods();
    return;
  }
  hasQueuedUpWork = false;
  FetchGoods();
}

void TransportAnimal::WalkToGoods() {
  if (!deliveryPath || deliveryPath->waypoints.empty()) return;
  Gesture(AnimalAnimationType::Walk);
  currentState = TransportStates::FetchingGoods;
  Walk({startPosition, deliveryPath->waypoints.front()}, deliveryPath->duration, true, &TransportAnimal::FetchGoods);
  hasQueuedUpWork = false;
}

void TransportAnimal::FetchGoods() {
  hasQueuedUpWork = false;
  const int space = toStorage ? toStorage->GetSpaceLeftInStorage() : 0;
  // Takes no more than fits at the target: with 2 free places and 3 carry points, n is 2.
  const int n = std::min(space, static_cast<int>(carryPoints.size()));
  int taken = 0;
  for (int i = 0; i < n && fromStorage; ++i) {
    GoodVisualizer* view = fromStorage->RetreiveLastGoodFromStorage();
    if (!view) break;
    AttachGoodToCarryPoint(carryPoints[i].Get(), view);
    goodsCarried.emplace_back(view);
    ++taken;
  }
  Gesture(AnimalAnimationType::Idle);
  currentState = TransportStates::FetchingGoods;
  if (taken > 0) return;
  // Nothing to take after all (the source emptied or the target filled meanwhile): stand ready
  // again rather than stay stuck fetching.
  currentState = TransportStates::Idle;
  // Without carry points n is 0 on every try, so asking again would only lead back here.
  if (!carryPoints.empty() && CanMoveGoods()) RequestMovingGoods();
}

void TransportAnimal::AttachGoodToCarryPoint(engine::Transform* carryPoint, GoodVisualizer* view) {
  if (!view) return;
  engine::Transform* good = view->GetTransform();
  if (carryPoint) good->SetParent(carryPoint, true);
  good->SetLocalRotation(engine::Quaternion::Identity());
  // Ends tweens still running on the good, which would pull against the move to the carry point.
  engine::Tweens::Kill(good);
  engine::Ref<TransportAnimal> self(this);
  engine::Tweens::LocalMove(good, engine::Vector3(0, 0, 0), attachTime)
      .SetEase(engine::Ease::InBack)
      .OnComplete([self] {
        if (self) self->OnFetchedGoods();
      });
}

void TransportAnimal::OnFetchedGoods() {
  // Called once for each attached good; the first to land changes the state and starts the walk,
  // and the others return here.
  if (currentState != TransportStates::FetchingGoods) return;
  MinigameSoundPlayer::Play("GenericPickUp");
  WalkTowardsDelivery();
}

void TransportAnimal::WalkTowardsDelivery() {
  Gesture(AnimalAnimationType::Walk);
  currentState = TransportStates::Delivering;
  if (MinigameMessenger* messenger = MinigameMessenger::Instance()) messenger->StartDeliveryRun(toStorage.Get());
  if (!deliveryPath) return;
  // On this branch the arrival is reported by the path's onComplete, subscribed in
  // SetupDeliveryPath; the walk below reports it through its own completion.
  if (startsAtStorage) {
    deliveryPath->Rewind();
    deliveryPath->PlayForward();
    return;
  }
  Walk(deliveryPath->waypoints, deliveryPath->duration, true, &TransportAnimal::OnArrivedAtDeliveryStorage);
}

void TransportAnimal::OnArrivedAtDeliveryStorage() {
  if (currentState != TransportStates::Delivering) return;
  DeliverGoods();
  if (pauseTimeAtDeliveryPoint <= 0.0f) {
    WalkBackToBase();
    return;
  }
  Helper::CancelInvoke(pauseInvoke);
  pauseInvoke = Helper::Invoke(this, [this] { WalkBackToBase(); }, pauseTimeAtDeliveryPoint);
}

void TransportAnimal::DeliverGoods() {
  for (const auto& good : goodsCarried) {
    if (!good || !toStorage) continue;
    good->GetTransform()->SetParent(nullptr, true);
    toStorage->AddAndMoveGoodToStorage(good.Get());
  }
  goodsCarried.clear();
}

void TransportAnimal::WalkBackToBase() {
  // The state stays Delivering here, so new requests are only queued while the animal stands at
  // the full storage.
  if (stayWhenStorageIsFull && toStorage && !toStorage->HasRoomInStorage()) {
    Gesture(AnimalAnimationType::Idle);
    return;
  }
  Gesture(AnimalAnimationType::Walk);
  currentState = TransportStates::Returning;
  if (returningPath.empty()) {
    OnArrivedAtBase();
    return;
  }
  Walk(returningPath, deliveryPath ? deliveryPath->duration : 1.0f, false, &TransportAnimal::OnArrivedAtBase);
}

void TransportAnimal::OnArrivedAtBase() {
  currentState = TransportStates::Idle;
  Gesture(AnimalAnimationType::Idle);
  // Automatic mode goes by the goods that are waiting, manual mode by a request queued during the
  // run.
  if ((autoMoveGoods && HasGoodsToFetch()) || (!autoMoveGoods && hasQueuedUpWork)) RequestMovingGoods();
}

void TransportAnimal::DestroyObjectWhenDone(GoodVisualizer* view) {
  if (view) engine::Object::Destroy(view->GetSceneObject());
}

}  // namespace farm
