#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/AdsDriver.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/FrameworkTypes.h"
#include "game/farm/FarmTypes.h"
#include "game/farm/map/MapScreenAnimal.h"
#include "game/farm/map/MapScreenAnimalManager.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/economy/GameProgress.h"
#include "game/foundation/minigame/MinigameSelector.h"
#include "game/foundation/shell/FarmLoader.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "toolkit/ToolkitTypes.h"

namespace farm::test_support {

// A run on 50 frames a second over the shipped assets. The map opens either straight away, as the
// player's --scene does, or through the page-turn loader from a stand-in for another scene.
class MapWorld : public ::testing::Test {
 public:
  // Reachable from free helpers of the tests as well.
  static MinigameSelector* Sign(const std::string& hut) {
    return engine::ObjectFinder::Find(hut)->GetComponent<MinigameSelector>();
  }

 protected:
  MapWorld() : host(Config(), 50.0) {}

  engine::WorldConfig Config() {
    engine::RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    QZ::RegisterFrameworkTypes();
    RegisterFoundationTypes();
    RegisterFarmTypes();
    engine::WorldConfig config;
    config.dataDir = data.Path();
    return config;
  }

  static void MainCamera() {
    engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>();
  }

  void Progress(int money, int unlocked) {
    GameProgress::SetAvailableMoney(money);
    GameProgress::SetUnlockedMinigames(unlocked);
  }

  // The shipped map as the first scene.
  void Boot(int money, int unlocked = 3) {
    Progress(money, unlocked);
    ASSERT_TRUE(host.GetWorld().Boot("MapScreen"));
    host.StepFrames(1);
  }

  // The map reached through the loader from a stand-in for `lastScene`, which the loader reached
  // the same way; runs until the page has turned away unless told not to wait.
  void OpenFrom(const std::string& lastScene, int money, int unlocked = 3, bool untilTurned = true) {
    Progress(money, unlocked);
    engine::SceneManager& scenes = host.GetWorld().Scenes();
    scenes.RegisterScene("Start", [](engine::Scene) { MainCamera(); });
    scenes.RegisterScene(lastScene, [](engine::Scene) { MainCamera(); });
    ASSERT_TRUE(host.GetWorld().Boot("Start"));
    host.StepFrames(1);
    FarmLoader::LoadScene(lastScene);
    ASSERT_TRUE(host.StepUntil([] { return !FarmLoader::IsLoading(); }, 15.0));
    FarmLoader::LoadScene("MapScreen");
    if (!untilTurned) return;
    ASSERT_TRUE(host.StepUntil([] { return !FarmLoader::IsLoading(); }, 15.0));
  }

  static MapScreenAnimalManager* Manager() {
    engine::SceneObject* map = engine::ObjectFinder::Find("Map");
    return map ? map->GetComponent<MapScreenAnimalManager>() : nullptr;
  }
  static MapScreenAnimal* Quazo() { return Manager()->quazo.Get(); }
  static MapScreenAnimal* Mumbo() { return Manager()->mumbo.Get(); }
  static engine::Vector3 Where(MapScreenAnimal* walker) { return walker->transformToMove->Position(); }
  static engine::Vector3 Spot(MinigameTypes type) { return *Manager()->GetMinigamePosition(type); }
  // A touch on a hut's sign, as the child makes it.
  static void Tap(const std::string& hut) { Sign(hut)->OnTouch(); }

  bool WaitUntilStill(MapScreenAnimal* walker, double seconds = 20.0) {
    return host.StepUntil([walker] { return !walker->IsMoving(); }, seconds);
  }

  test::TempDir data;
  engine::HeadlessHost host;
  engine::AdsDriver ads;
  test::LogCapture log;
};

}  // namespace farm::test_support
