#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/animation/AnimalGestures.h"
#include "game/foundation/economy/CollectibleType.h"
#include "game/foundation/economy/CollectibleVisualizer.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace farm {

class FarmLoader;

// A spot where a farm decoration can be found. While the decoration is neither collected nor
// installed it grows in here; a tap sends the builder to fetch it, and it is saved as collected
// the moment it reaches his hand. Afterwards the builder and the spot are gone from the scene.
class CollectibleSpawner : public engine::Component {
  ENGINE_TYPE(CollectibleSpawner, engine::Component)

 public:
  static void Reflect(engine::Fields<CollectibleSpawner>& f) {
    f.Add("collectibleType", &CollectibleSpawner::collectibleType)
        .Add("spawnPoint", &CollectibleSpawner::spawnPoint)
        .Add("isInputOnVisualizer", &CollectibleSpawner::isInputOnVisualizer)
        .Add("mumbo", &CollectibleSpawner::mumbo)
        .Add("mumboVisualizer", &CollectibleSpawner::mumboVisualizer)
        .Add("walkInPath", &CollectibleSpawner::walkInPath)
        .Add("scalingTime", &CollectibleSpawner::scalingTime)
        .Add("transitionTime", &CollectibleSpawner::transitionTime);
  }

  static constexpr float walkTime = 5.0f;
  static constexpr float grabTime = 1.0f;
  // The decoration lies in the builder's hand turned a quarter about Z.
  static constexpr float carryRoll = 90.0f;

  CollectibleType collectibleType = CollectibleType::FarmSign;
  engine::Ref<engine::Transform> spawnPoint;
  // Whether the touch target is the decoration's own receiver or the spawner's.
  bool isInputOnVisualizer = false;
  engine::Ref<engine::Transform> mumbo;
  engine::Ref<AnimalGestures> mumboVisualizer;
  std::vector<engine::Ref<engine::Transform>> walkInPath;
  float scalingTime = 1.0f;
  float transitionTime = 0.3f;
  engine::Ref<CollectibleVisualizer> visualizer;
  engine::Ref<QZCommon::QZRaycastReceiver> raycastReceiver;

  void Awake() override;
  void Start() override;

  void TryToSpawn();
  void EnableCollider(bool enabled);
  void OnTouch(const QZCommon::QZRaycastHit& hit);
  void GrabCollectible();
  void MoveCollectibleToHand();
  void MoveMumboOut();
  void OnMumboHasMovedOut();
  void OnAnimatedOutComplete(FarmLoader* loader);

 private:
  void Walk(const std::vector<engine::Vector3>& waypoints, void (CollectibleSpawner::*then)());
  std::vector<engine::Vector3> Waypoints() const;
};

}  // namespace farm
