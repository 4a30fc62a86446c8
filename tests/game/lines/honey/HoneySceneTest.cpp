#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/ScriptSession.h"
#include "game/farm/FarmTypes.h"
#include "game/farm/critters/BeeCombController.h"
#include "game/farm/critters/BeeExportStorage.h"
#include "game/farm/critters/BeeManager.h"
#include "game/farm/critters/RandomBeeController.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/economy/GoodsManager.h"
#include "game/foundation/economy/InventoryData.h"
#include "game/foundation/economy/InventoryManager.h"
#include "game/lines/LineTypes.h"
#include "game/lines/honey/HoneyData.h"
#include "game/lines/honey/HoneyFlowerInput.h"
#include "game/lines/honey/HoneyGlass.h"
#include "game/lines/honey/HoneyJamComb.h"
#include "game/lines/honey/HoneyJamTransferManager.h"
#include "game/lines/honey/HoneyMachinePopUp.h"
#include "game/lines/honey/HoneyRotateFeedBack.h"
#include "game/lines/honey/HoneyShake.h"
#include "game/lines/honey/HoneyTransfer.h"
#include "game/lines/honey/HoneyTransferTriggerBar.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "toolkit/ToolkitTypes.h"

using namespace farm;

namespace {

engine::WorldConfig Registered(engine::WorldConfig config) {
  engine::RegisterEngineTypes();
  QZCommon::RegisterToolkitTypes();
  RegisterFoundationTypes();
  RegisterFarmTypes();
  RegisterLineTypes();
  return config;
}

// The shipped honey scene, loaded and started.
struct HoneyScene {
  HoneyScene() : host(Registered({}), 50.0) {
    EXPECT_TRUE(host.GetWorld().Scenes().LoadScene("Honey"));
    host.StepFrames(2);
  }

  static engine::SceneObject* Object(const std::string& path) {
    // Switched-off objects are found through their parent.
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return engine::ObjectFinder::Find(path);
    engine::SceneObject* parent = Object(path.substr(0, slash));
    if (!parent) return nullptr;
    const std::string name = path.substr(slash + 1);
    for (size_t i = 0; i < parent->GetTransform()->ChildCount(); ++i) {
      engine::SceneObject* child = parent->GetTransform()->GetChild(i)->GetSceneObject();
      if (child->Name() == name) return child;
    }
    return nullptr;
  }
  template <class T>
  static T* Get(const std::string& path) {
    engine::SceneObject* object = Object(path);
    return object ? object->GetComponent<T>() : nullptr;
  }
  static GoodVisualizer* Honey() { return GoodsManager::GetNewVisualizer(GoodTypes::Honey); }
  static void Tap(const std::string& path) { Get<QZCommon::QZRaycastReceiver>(path)->OnReceiverTouch({}); }
  static BeeController* FlyingBee() {
    for (const auto& bee : Get<BeeManager>("Bees")->bees) {
      if (bee && bee->IsFlying()) return bee.Get();
    }
    return nullptr;
  }

  engine::HeadlessHost host;
  test::LogCapture log;
};

// Each row of the scene's wiring: the scene event raised and what its bound operation did.
struct Binding {
  std::string row;
  std::function<void(HoneyScene&)> raiseAndCheck;
};

std::vector<Binding> Bindings() {
  std::vector<Binding> rows;
  for (int i = 0; i < 5; ++i) {
    const std::string flower = "Flower" + std::to_string(i);
    rows.push_back({flower + " ready -> BeeManager.FlyToFlower(its BeePath)", [flower](HoneyScene& s) {
                      s.Get<HoneyFlowerInput>(flower)->flowerReadyHandler.Invoke();
                      BeeController* bee = s.FlyingBee();
                      ASSERT_NE(bee, nullptr);
                      EXPECT_EQ(bee->beePath.Get(), s.Get<BeePath>(flower));
                    }});
  }
  rows.push_back({"a honey bee home again -> Comb.IncreaseFrame, past the drop's cleared listeners", [](HoneyScene& s) {
                    s.Get<HoneyFlowerInput>("Flower2")->flowerReadyHandler.Invoke();
                    BeeController* bee = s.FlyingBee();
                    ASSERT_NE(bee, nullptr);
                    auto* comb = s.Get<BeeCombController>("Comb");
                    s.host.StepSeconds(2.9);
                    EXPECT_EQ(comb->totalCount, 0);
                    ASSERT_TRUE(s.host.StepUntil([bee] { return !bee->IsFlying(); }, 3.0));
                    EXPECT_EQ(comb->totalCount, 1);
                    EXPECT_EQ(comb->currentFrame, 1);
                  }});
  rows.push_back({"a tap on the comb -> Comb.TapToCollect", [](HoneyScene& s) {
                    auto* comb = s.Get<BeeCombController>("Comb");
                    for (int i = 0; i < 5; ++i) comb->IncreaseFrame();
                    s.Tap("Comb");
                    EXPECT_EQ(comb->totalCount, 0);
                    EXPECT_TRUE(s.Object("Comb/Stage0")->ActiveSelf());
                  }});
  rows.push_back({"a tap on a honey bee -> BeeController.TapBee", [](HoneyScene& s) {
                    s.Get<HoneyFlowerInput>("Flower0")->flowerReadyHandler.Invoke();
                    BeeController* bee = s.FlyingBee();
                    ASSERT_NE(bee, nullptr);
                    s.host.StepSeconds(0.3);
                    bee->GetComponent<QZCommon::QZRaycastReceiver>()->OnReceiverTouch({});
                    EXPECT_TRUE(bee->isTaping);
                  }});
  rows.push_back({"a tap on an ambient bee -> RandomBeeController.FlyToHome", [](HoneyScene& s) {
                    auto* bee = s.Get<RandomBeeController>("AmbientBees/AmbientBee0");
                    bee->FlyToPath(s.Get<engine::PathAnimation>("AmbientBees/AmbientPath0"));
                    s.host.StepSeconds(0.5);
                    s.Tap("AmbientBees/AmbientBee0");
                    EXPECT_TRUE(bee->isFlyingToHome);
                  }});
  rows.push_back({"the comb collected -> BeeMoveStorage.MoveStorage and its sound", [](HoneyScene& s) {
                    auto* from = s.Get<BeeExportStorage>("CombExport");
                    from->AddAndMoveGoodToStorage(s.Honey());
                    s.Get<BeeCombController>("Comb")->beeCombCollectHandler.Invoke();
                    EXPECT_EQ(from->GetAmountOfGoodsInStorage(), 0);
                    EXPECT_EQ(s.Get<MachineGoodsStorage>("SqueezerStorage")->GetAmountOfGoodsInStorage(), 1);
                  }});
  rows.push_back({"the comb popped up -> its sound", [](HoneyScene& s) {
                    s.Get<HoneyMachinePopUp>("Comb")->OnPopUpdateFinishHandler.Invoke();
                  }});
  rows.push_back({"a good in the squeezer's storage -> the squeezer's hint Play", [](HoneyScene& s) {
                    s.Get<MachineGoodsStorage>("SqueezerStorage")->AddAndMoveGoodToStorage(s.Honey());
                    s.host.StepSeconds(0.6);
                    EXPECT_TRUE(s.Get<HoneyShake>("Squeezer/Hint")->IsLooping());
                  }});
  rows.push_back({"squeezer progress -> both squeezers Play and the squish sound", [](HoneyScene& s) {
                    s.Get<GoodsMachine>("Squeezer")->OnMachineProgress.Raise(0, 1.0f / 3.0f, MachineStates::Filled);
                    EXPECT_TRUE(s.Get<HoneyJamComb>("Squeezer/Left")->isPlaying);
                    EXPECT_TRUE(s.Get<HoneyJamComb>("Squeezer/Right")->isPlaying);
                  }});
  rows.push_back({"the squeezer takes a good -> hint Stop, pressing shown, squeezers SetScale(0.25)", [](HoneyScene& s) {
                    auto* hint = s.Get<HoneyShake>("Squeezer/Hint");
                    hint->Play();
                    s.Get<GoodsMachine>("Squeezer")->OnAddingGoodsIntoMachine.Raise(std::make_shared<HoneyData>(), 1);
                    EXPECT_FALSE(hint->IsLooping());
                    EXPECT_TRUE(s.Object("Squeezer/Pressing")->ActiveSelf());
                    EXPECT_FLOAT_EQ(s.Get<HoneyJamComb>("Squeezer/Left")->newScale, 0.75f);
                    EXPECT_FLOAT_EQ(s.Get<HoneyJamComb>("Squeezer/Right")->newScale, 0.75f);
                  }});
  rows.push_back({"the squeezer's good done -> pressing hidden, squeezers Reset", [](HoneyScene& s) {
                    auto* machine = s.Get<GoodsMachine>("Squeezer");
                    machine->OnAddingGoodsIntoMachine.Raise(std::make_shared<HoneyData>(), 1);
                    machine->OnGoodDone.Raise(nullptr);
                    EXPECT_FALSE(s.Object("Squeezer/Pressing")->ActiveSelf());
                    EXPECT_FLOAT_EQ(s.Get<HoneyJamComb>("Squeezer/Left")->newScale, 1.0f);
                  }});
  rows.push_back({"a good on the belt -> TransferJam and the bar's Play", [](HoneyScene& s) {
                    s.Get<MachineGoodsStorage>("BeltStorage")->AddAndMoveGoodToStorage(s.Honey());
                    s.host.StepSeconds(0.6);
                    EXPECT_TRUE(s.Get<HoneyJamTransferManager>("Transfer")->isMoving);
                    EXPECT_TRUE(s.Get<HoneyTransferTriggerBar>("TriggerBar")->isPlaying);
                    EXPECT_TRUE(s.Get<HoneyTransfer>("Belt")->IsScrolling());
                  }});
  rows.push_back({"a transfer finished -> TransferJam for the next good", [](HoneyScene& s) {
                    auto* belt = s.Get<MachineGoodsStorage>("BeltStorage");
                    belt->goodsInStorage[0] = engine::Ref<GoodVisualizer>(s.Honey());
                    belt->goodsCounter = 1;
                    auto* transfer = s.Get<HoneyJamTransferManager>("Transfer");
                    transfer->OnGoodTranferFinishHandler.Invoke();
                    EXPECT_TRUE(transfer->isMoving);
                  }});
  rows.push_back({"a transfer started -> the belt sound", [](HoneyScene& s) {
                    s.Get<HoneyJamTransferManager>("Transfer")->OnGoodTranferStartHandler.Invoke();
                  }});
  rows.push_back({"a good in a glass place -> the belt's ForceStopUV", [](HoneyScene& s) {
                    auto* belt = s.Get<HoneyTransfer>("Belt");
                    belt->PlayUV();
                    belt->PlayUV();
                    s.Get<BeeExportStorage>("GlassStorage")->AddAndMoveGoodToStorage(s.Honey());
                    EXPECT_FALSE(belt->IsScrolling());
                    EXPECT_EQ(belt->playCount, 0);
                  }});
  rows.push_back({"the glass machine popped up -> the valve hears the taps", [](HoneyScene& s) {
                    s.Get<HoneyMachinePopUp>("GlassMachine")->OnPopUpdateFinishHandler.Invoke();
                    EXPECT_TRUE(s.Get<HoneyRotateFeedBack>("GlassMachine/Valve")->isTaping);
                  }});
  rows.push_back({"glass machine progress -> the valve's Play, AnimateJam and the glass sound", [](HoneyScene& s) {
                    s.Get<HoneyRotateFeedBack>("GlassMachine/Valve")->SetTaping(true);
                    s.Get<GoodsMachine>("GlassMachine")->OnMachineProgress.Raise(0, 0.5f, MachineStates::Filled);
                    EXPECT_TRUE(s.Get<engine::ParticleSystem>("GlassMachine/Valve")->IsPlaying());
                  }});
  rows.push_back({"the glass machine takes a good -> the glass unlocked, cooking shown", [](HoneyScene& s) {
                    s.Get<GoodsMachine>("GlassMachine")->OnAddingGoodsIntoMachine.Raise(std::make_shared<HoneyData>(), 1);
                    EXPECT_FALSE(s.Get<HoneyGlass>("GlassMachine/Glass")->locked);
                    EXPECT_TRUE(s.Object("GlassMachine/Cooking")->ActiveSelf());
                  }});
  rows.push_back({"the glass machine's good done -> the glass locked, cooking hidden, the cap sound", [](HoneyScene& s) {
                    auto* machine = s.Get<GoodsMachine>("GlassMachine");
                    machine->OnAddingGoodsIntoMachine.Raise(std::make_shared<HoneyData>(), 1);
                    machine->OnGoodDone.Raise(nullptr);
                    EXPECT_TRUE(s.Get<HoneyGlass>("GlassMachine/Glass")->locked);
                    EXPECT_FALSE(s.Object("GlassMachine/Cooking")->ActiveSelf());
                  }});
  return rows;
}

TEST(HoneySceneWiring, EveryBoundSceneEventReachesItsOperation) {
  for (const Binding& binding : Bindings()) {
    SCOPED_TRACE(binding.row);
    HoneyScene scene;
    binding.raiseAndCheck(scene);
    // A bound call whose target or method is missing says so in the log.
    EXPECT_EQ(scene.log.Count(engine::LogType::Error) + scene.log.Count(engine::LogType::Warning), 0);
  }
}

TEST(HoneySceneWiring, TheSceneLoadsCleanWithItsFlowersBeesAndComb) {
  HoneyScene scene;
  EXPECT_EQ(scene.Get<BeeManager>("Bees")->bees.size(), 5u);
  EXPECT_EQ(scene.Get<BeeCombController>("Comb")->frames.size(), 6u);
  EXPECT_EQ(scene.Get<InputConnector>("FlowerBed")->inputSystems.size(), 5u);
  EXPECT_EQ(scene.Get<MachineGoodsStorage>("WheelbarrowStorage")->GetStoragetPointCount(), 5);
  EXPECT_EQ(scene.Get<HoneyJamTransferManager>("Transfer")->paths.size(), 3u);
  scene.host.StepSeconds(2.0);
  EXPECT_EQ(scene.log.Count(engine::LogType::Error) + scene.log.Count(engine::LogType::Warning), 0);
}

// The shipped player script from an empty data folder, on seed 6, to its last step.
TEST(HoneyLinePlayed, FiveGlassesOfHoneyOfTheTopLevelAreSaved) {
  test::TempDir data;
  {
    engine::WorldConfig config;
    config.dataDir = data.Path();
    config.seed = 6;
    engine::HeadlessHost host(Registered(config), 60.0);
    test::LogCapture log;
    std::string error;
    std::optional<engine::InputScript> script =
        engine::InputScript::Load(engine::WorldConfig().assetsDir / "scripts" / "HoneyLine.txt", error);
    ASSERT_TRUE(script) << error;
    engine::ScriptSession session(host, *script);
    ASSERT_TRUE(host.GetWorld().Boot("Honey"));
    ASSERT_TRUE(session.RunToEnd(120.0));
    for (const std::string& failure : session.Failures()) ADD_FAILURE() << failure;
    EXPECT_EQ(log.CountContaining("Honey was added to the inventory."), 5);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
  }
  ASSERT_TRUE(std::filesystem::exists(data.Path() / "inventory.binary"));
  engine::WorldConfig config;
  config.dataDir = data.Path();
  engine::HeadlessHost reader(Registered(config));
  std::vector<std::shared_ptr<GoodData>>& honey = InventoryManager::GetInventory()->GetGoodsOfType(GoodTypes::Honey);
  ASSERT_EQ(honey.size(), 5u);
  for (const auto& good : honey) {
    auto record = std::dynamic_pointer_cast<HoneyData>(good);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Level(), HoneyData::_honeyMaxLevel);
    EXPECT_EQ(record->HoneyType(), HoneyTypes::Honey);
  }
}

}  // namespace
