/*
 * Runs the finding and fetching of one decoration as a chain of callbacks: spawn, touch, walk in,
 * grab, move to the hand, walk out, destroy. Each step after the touch starts a tween or a delay
 * whose completion starts the next one, so the order lives in these callbacks and not in a state
 * variable. They hold a Ref to the spawner and test it first, since the spawner may be gone when
 * they fire. The find is saved through CollectionDataManager midway, as the move to the hand
 * begins.
 */
#include "game/foundation/economy/CollectibleSpawner.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/animation/AnimalHandAttachPoint.h"
#include "game/foundation/economy/CollectibleManager.h"
#include "game/foundation/economy/CollectionDataManager.h"
#include "game/foundation/shell/FarmLoader.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

void CollectibleSpawner::Awake() {
  Listen(FarmLoader::OnLoadAnimationOutComplete(), [this](FarmLoader* loader) { OnAnimatedOutComplete(loader); });
}

void CollectibleSpawner::Start() {
  // While a page is loading, the spawn is left to the completion event that Awake has subscribed
  // to.
  if (!FarmLoader::IsLoading()) TryToSpawn();
}

void CollectibleSpawner::OnAnimatedOutComplete(FarmLoader*) { TryToSpawn(); }

void CollectibleSpawner::TryToSpawn() {
  // Spawned already: a start outside a page turn and a later page turn must not make two.
  if (visualizer) return;
  // A null entry counts as not found yet, so the decoration still spawns.
  if (auto stored = CollectionDataManager::GetCollectible(collectibleType);
      stored && (stored->collected || stored->exposedInFarm)) {
    return;
  }
  CollectibleVisualizer* view = CollectibleManager::GetNewVisualizer(collectibleType);
  if (!view) return;
  visualizer = engine::Ref<CollectibleVisualizer>(view);
  engine::Transform* viewTransform = view->GetTransform();
  viewTransform->SetParent(spawnPoint ? spawnPoint.Get() : GetTransform(), false);
  viewTransform->SetLocalPosition(engine::Vector3::Zero());
  // Activate only scales towards 1, so the view has to start at zero for the growth to be seen.
  viewTransform->SetLocalScale(engine::Vector3::Zero());

  engine::SceneObject* active = view->ActiveCollectable();
  // GetNewVisualizer has already chosen the active decoration, so its receiver can be looked up
  // here. If no receiver is found, there is no touch subscription and EnableCollider does nothing.
  raycastReceiver = engine::Ref<QZCommon::QZRaycastReceiver>(
      isInputOnVisualizer ? (active ? active->GetComponent<QZCommon::QZRaycastReceiver>() : nullptr)
                          : GetComponent<QZCommon::QZRaycastReceiver>());
  if (raycastReceiver) Listen(raycastReceiver->OnTouch, [this](QZCommon::QZRaycastHit hit) { OnTouch(hit); });

  view->Activate(scalingTime);
  EnableCollider(true);
  // The rooster decoration is a live rooster: its brain sits among the spawner's children.
  if (collectibleType == CollectibleType::Rooster) GetSceneObject()->BroadcastMessage("InitializeBrain");
}

void CollectibleSpawner::EnableCollider(bool enabled) {
  if (!raycastReceiver) return;
  if (auto* collider = raycastReceiver->GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

void CollectibleSpawner::OnTouch(const QZCommon::QZRaycastHit&) {
  // With the collider off, another tap during the walk no longer hits the target and cannot start
  // the sequence a second time.
  EnableCollider(false);
  if (mumboVisualizer) mumboVisualizer->PlayAnimation(AnimalAnimationType::Walk);
  Walk(Waypoints(), &CollectibleSpawner::GrabCollectible);
}

void CollectibleSpawner::GrabCollectible() {
  if (mumboVisualizer) mumboVisualizer->PlayAnimation(AnimalAnimationType::Grab);
  engine::Ref<CollectibleSpawner> self(this);
  Helper::Invoke(this, [self] {
    if (self) self->MoveCollectibleToHand();
  }, grabTime);
}

void CollectibleSpawner::MoveCollectibleToHand() {
  if (!visualizer) return;
  engine::Transform* view = visualizer->GetTransform();
  // Without a hand the view keeps its parent, and the move below then ends at that parent's
  // origin; the sequence goes on either way.
  if (auto* hand = mumboVisualizer ? mumboVisualizer->GetComponentInChildren<AnimalHandAttachPoint>() : nullptr) {
    view->SetParent(hand->GetTransform(), true);
  }
  engine::Tweens::LocalRotate(view, engine::Vector3(0.0f, 0.0f, carryRoll), transitionTime);
  engine::Tweens::Scale(view, 1.0f, transitionTime);
  engine::Ref<CollectibleSpawner> self(this);
  engine::Tweens::LocalMove(view, engine::Vector3::Zero(), transitionTime).OnComplete([self] {
    if (self) self->MoveMumboOut();
  });
  // This runs when the move starts, not when it ends, so leaving during transitionTime does not
  // lose the find. The record is the one created with the view; saving it replaces the stored
  // entry of the same kind.
  if (const auto& record = visualizer->Data()) {
    record->collected = true;
    CollectionDataManager::SetCollectibleInCollection(record);
  }
}

void CollectibleSpawner::MoveMumboOut() {
  if (mumboVisualizer) mumboVisualizer->PlayAnimation(AnimalAnimationType::Carry);
  std::vector<engine::Vector3> back = Waypoints();
  // The way out is the way in reversed: points A, B, C are walked as C, B, A.
  std::reverse(back.begin(), back.end());
  Walk(back, &CollectibleSpawner::OnMumboHasMovedOut);
}

void CollectibleSpawner::OnMumboHasMovedOut() {
  if (mumbo) engine::Object::Destroy(mumbo->GetSceneObject());
  engine::Object::Destroy(GetSceneObject());
}

std::vector<engine::Vector3> CollectibleSpawner::Waypoints() const {
  std::vector<engine::Vector3> points;
  // Unset points are skipped, so three slots with an empty middle one give a path of two points.
  for (const auto& point : walkInPath) {
    if (point) points.push_back(point->Position());
  }
  return points;
}

void CollectibleSpawner::Walk(const std::vector<engine::Vector3>& waypoints, void (CollectibleSpawner::*then)()) {
  engine::Ref<CollectibleSpawner> self(this);
  auto arrive = [self, then] {
    if (self) (self.Get()->*then)();
  };
  // With no builder to move, the next step runs at once, so the decoration can still be saved and
  // the spot cleared.
  if (!mumbo) {
    arrive();
    return;
  }
  engine::Tweens::Path(mumbo.Get(), waypoints, walkTime, engine::PathType::Linear, engine::PathMode::Full3D, 10)
      .OnComplete(std::move(arrive));
}

}  // namespace farm
