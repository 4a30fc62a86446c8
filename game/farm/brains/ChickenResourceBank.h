#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace farm {

class ChickenFood;

// The chickens' blackboard for one scene: grains on the ground, reserved walk end points and the
// coop. It is emptied whenever a scene unloads, so no grain or reservation outlives its scene.
class ChickenResourceBank {
 public:
  static constexpr float _chickenWalkSpeed = 1.6f;
  static constexpr float _chickenRunSpeed = 3.5f;
  static constexpr int _maxAmountOfBabyChickens = 5;
  static float ChickenWalkSpeed() { return _chickenWalkSpeed; }
  static float ChickenRunSpeed() { return _chickenRunSpeed; }

  static void Reset();
  static bool HasAvailableFood();
  // The oldest grain that still exists; null when none. Grains whose object is gone are dropped.
  static ChickenFood* GetFood();
  static void AddFood(ChickenFood* food);
  static int FoodCount();
  static bool IsEndPointUsed(engine::Vector3 endPoint);
  static void AddEndPoint(engine::Vector3 endPoint);
  static void RemoveEndPoint(engine::Vector3 endPoint);
  static const std::vector<engine::Vector3>& TakenEndPoints();
  static bool CanSpawnMoreChickens();
  static void IncrementChickenBabies();
  static bool ChickenInCoop();
  static void SetChickenInCoop(bool value);
};

}  // namespace farm
