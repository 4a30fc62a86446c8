/*
 * Checks the farm and map messengers, scene components that pass game events on to their
 * listeners. Each is found through a static Instance that follows the life of its component, so a
 * host must exist and the object be created first. Calling a method such as SelectMinigame runs
 * the listeners of the matching event within the call, in the order they were added.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessHost.h"
#include "game/foundation/economy/FarmScreenMessenger.h"
#include "game/foundation/economy/MapScreenMessenger.h"

using namespace farm;

namespace {

TEST(ScreenMessengers, AreReachableOnlyWhileTheirObjectLives) {
  engine::HeadlessHost host;
  EXPECT_EQ(FarmScreenMessenger::Instance(), nullptr);
  EXPECT_EQ(MapScreenMessenger::Instance(), nullptr);

  auto* farmObject = engine::SceneObject::Create("FarmScreenMessenger");
  auto* farm = farmObject->AddComponent<FarmScreenMessenger>();
  auto* mapObject = engine::SceneObject::Create("MapScreenMessenger");
  auto* map = mapObject->AddComponent<MapScreenMessenger>();
  EXPECT_EQ(FarmScreenMessenger::Instance(), farm);
  EXPECT_EQ(MapScreenMessenger::Instance(), map);

  engine::Object::Destroy(farmObject);
  engine::Object::Destroy(mapObject);
  // The null checks come after one stepped frame, which gives the host the chance to carry out the
  // two Destroy calls.
  host.StepFrames(1);
  EXPECT_EQ(FarmScreenMessenger::Instance(), nullptr);
  EXPECT_EQ(MapScreenMessenger::Instance(), nullptr);
}

TEST(ScreenMessengers, PassTheirArgumentsToEveryListenerInOrder) {
  engine::HeadlessHost host;
  auto* farm = engine::SceneObject::Create("Farm")->AddComponent<FarmScreenMessenger>();
  auto* map = engine::SceneObject::Create("Map")->AddComponent<MapScreenMessenger>();
  std::vector<std::string> heard;

  farm->OnPayedForGoods.Add([&](int coins, PathType path) {
    heard.push_back("paid " + std::to_string(coins) + " on " + std::to_string(static_cast<int>(path)));
  });
  map->OnMinigameSelected.Add(
      [&](MinigameTypes type) { heard.push_back("selected " + std::to_string(static_cast<int>(type))); });
  // Add returns a handle, kept here so that this one listener can be removed later while the other
  // stays.
  const auto second = map->OnMinigameSelected.Add([&](MinigameTypes) { heard.push_back("second"); });
  map->OnMinigameUnlocked.Add(
      [&](MinigameTypes type) { heard.push_back("unlocked " + std::to_string(static_cast<int>(type))); });
  map->OnMumboAppeared.Add([&] { heard.push_back("mumbo"); });

  farm->PayedForGoods(3, PathType::Right);
  map->SelectMinigame(MinigameTypes::Salad);
  // Removed between the two selections, so "second" is heard after Salad but not after Bread.
  map->OnMinigameSelected.Remove(second);
  map->SelectMinigame(MinigameTypes::Bread);
  map->MinigameUnlocked(MinigameTypes::Honey);
  map->MumboAppeared();

  // The numbers are enum values: PathType::Right is 2, and Salad, Bread and Honey are 5, 1 and 3.
  EXPECT_EQ(heard,
            (std::vector<std::string>{"paid 3 on 2", "selected 5", "second", "selected 1", "unlocked 3", "mumbo"}));
}

TEST(ScreenMessengers, RaisingWithoutListenersDoesNothing) {
  engine::HeadlessHost host;
  auto* map = engine::SceneObject::Create("Map")->AddComponent<MapScreenMessenger>();
  map->SelectMinigame(MinigameTypes::Milk);
  map->MumboAppeared();
  engine::SceneObject::Create("Farm")->AddComponent<FarmScreenMessenger>()->PayedForGoods(1, PathType::Left);
  // Passing means that the calls above returned with no listener attached; there is no other
  // result to compare.
  SUCCEED();
}

}  // namespace
