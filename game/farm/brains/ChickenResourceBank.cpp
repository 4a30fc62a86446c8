/*
 * Keeps one Bank per world, and the static methods read and change that shared record through
 * TheBank. The first access also subscribes to scene unloading, which empties the record. Food
 * works as a queue: AddFood appends, GetFood takes from the front, and the food queries first drop
 * entries whose object is gone.
 */
#include "game/farm/brains/ChickenResourceBank.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/loop/World.h"
#include "engine/scene/SceneManager.h"
#include "game/farm/brains/ChickenFood.h"

namespace farm {

namespace {

struct Bank : engine::WorldService {
  bool chickenInCoop = false;
  int spawnedBabyChickens = 0;
  std::vector<engine::Ref<ChickenFood>> availableFood;
  std::vector<engine::Vector3> takenEndPoints;
  bool listening = false;

  // Leaves listening alone on purpose: the unload handler is still attached, and a false flag
  // would make the next TheBank call add a second one.
  void Clear() {
    chickenInCoop = false;
    spawnedBabyChickens = 0;
    availableFood.clear();
    takenEndPoints.clear();
  }
};

// The grains and reservations belong to the scene's objects, so a closing scene takes them along.
Bank& TheBank() {
  engine::World& world = engine::World::Current();
  Bank& bank = world.Service<Bank>();
  if (!bank.listening) {
    bank.listening = true;
    world.Scenes().SceneUnloaded.Add([&world](engine::Scene) {
      // The bank is looked up again at unload time, and nothing happens when the world has none.
      // The scene argument is ignored, so the unloading of any scene empties the whole bank.
      if (Bank* live = world.FindService<Bank>()) live->Clear();
    });
  }
  return bank;
}

void DropGone(Bank& bank) {
  std::erase_if(bank.availableFood, [](const engine::Ref<ChickenFood>& food) { return !food; });
}

}  // namespace

void ChickenResourceBank::Reset() { TheBank().Clear(); }

bool ChickenResourceBank::HasAvailableFood() {
  Bank& bank = TheBank();
  DropGone(bank);
  return !bank.availableFood.empty();
}

ChickenFood* ChickenResourceBank::GetFood() {
  Bank& bank = TheBank();
  DropGone(bank);
  if (bank.availableFood.empty()) return nullptr;
  ChickenFood* food = bank.availableFood.front().Get();
  // Taking a grain also removes its entry, so the next chicken gets another one. AddFood does not
  // look for duplicates: a grain added twice is handed out twice.
  bank.availableFood.erase(bank.availableFood.begin());
  return food;
}

void ChickenResourceBank::AddFood(ChickenFood* food) {
  if (food) TheBank().availableFood.emplace_back(food);
}

int ChickenResourceBank::FoodCount() {
  Bank& bank = TheBank();
  DropGone(bank);
  return static_cast<int>(bank.availableFood.size());
}

bool ChickenResourceBank::IsEndPointUsed(engine::Vector3 endPoint) {
  const auto& points = TheBank().takenEndPoints;
  return std::any_of(points.begin(), points.end(), [&](engine::Vector3 p) { return p == endPoint; });
}

void ChickenResourceBank::AddEndPoint(engine::Vector3 endPoint) { TheBank().takenEndPoints.push_back(endPoint); }

void ChickenResourceBank::RemoveEndPoint(engine::Vector3 endPoint) {
  auto& points = TheBank().takenEndPoints;
  // Removes the first match only, so a point reserved twice stays used until it is removed twice.
  auto it = std::find(points.begin(), points.end(), endPoint);
  if (it != points.end()) points.erase(it);
}

// This is the live list, not a copy; adding or removing an end point while looping over it can
// invalidate the loop's iterators.
const std::vector<engine::Vector3>& ChickenResourceBank::TakenEndPoints() { return TheBank().takenEndPoints; }

// With a limit of 5 this holds for counts 0 to 4. IncrementChickenBabies does not check the limit
// itself, and the count goes down only through Clear.
bool ChickenResourceBank::CanSpawnMoreChickens() { return TheBank().spawnedBabyChickens < _maxAmountOfBabyChickens; }

void ChickenResourceBank::IncrementChickenBabies() { ++TheBank().spawnedBabyChickens; }

bool ChickenResourceBank::ChickenInCoop() { return TheBank().chickenInCoop; }

void ChickenResourceBank::SetChickenInCoop(bool value) { TheBank().chickenInCoop = value; }

}  // namespace farm
