/*
 * Checks the honey scene from its stored wiring up to a whole played game. The calls written in
 * the scene file are compared with a table kept beside it, then the table's events are raised one
 * by one, with a fresh scene for each, to see that the bound operation takes effect. The event
 * strings tie the two steps together: a row in Bindings() must spell its event as the table does.
 * The last test plays a script into an empty data folder and reads the saved honey back through a
 * second world.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/FieldCodec.h"
#include "engine/serial/Json.h"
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
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/lines/LineTypes.h"
#include "game/lines/honey/HoneyData.h"
#include "game/lines/honey/HoneyFlowerInput.h"
#include "game/lines/honey/HoneyGlass.h"
#include "game/lines/honey/HoneyJamComb.h"
#include "game/lines/honey/HoneyJamTransferManager.h"
#include "game/lines/honey/HoneyMachinePopUp.h"
#include "game/lines/honey/HoneyRotateFeedBack.h"
#include "game/lines/honey/HoneyShake.h"
#include "game/lines/honey/HoneyShakePunch.h"
#include "game/lines/honey/HoneyTransfer.h"
#include "game/lines/honey/HoneyTransferTriggerBar.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "toolkit/ToolkitTypes.h"

using namespace farm;

namespace {

// Hands the config back unchanged so that it can wrap a constructor argument: the types are then
// registered before the host's constructor runs. It is called again for each new world, so
// registering has to bear repetition.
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
  // The members are built before this body runs, so the log capture already exists when the scene
  // loads, and messages from loading count in the checks too.
  HoneyScene() : host(Registered({}), 50.0) {
    EXPECT_TRUE(host.GetWorld().Scenes().LoadScene("Honey"));
    host.StepFrames(2);
  }

  static engine::SceneObject* Object(const std::string& path) {
    // Switched-off objects are found through their parent.
    const size_t slash = path.rfind('/');
    // A path without a slash is looked up by the finder; longer ones are resolved from the left by
    // recursion. "Squeezer/Left" finds Squeezer first and then takes its first child named Left. A
    // missing link anywhere gives null.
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
  // Gives null for a missing object as well as for a missing component. Most rows use the result
  // unchecked, so they must name something the scene really has.
  template <class T>
  static T* Get(const std::string& path) {
    engine::SceneObject* object = Object(path);
    return object ? object->GetComponent<T>() : nullptr;
  }
  // A honey view made on the spot lets a row feed a storage without running the machines that come
  // before it.
  static GoodVisualizer* Honey() { return GoodsManager::GetNewVisualizer(GoodTypes::Honey); }
  // Sends the touch without a release, which is all the tapHandler rows need.
  static void Tap(const std::string& path) { Get<QZCommon::QZRaycastReceiver>(path)->OnReceiverTouch({}); }
  static BeeController* FlyingBee() {
    // Takes the first flying bee in list order, skips empty slots, and gives null when none is in
    // the air.
    for (const auto& bee : Get<BeeManager>("Bees")->bees) {
      if (bee && bee->IsFlying()) return bee.Get();
    }
    return nullptr;
  }

  // The order of these two matters: the capture is built after the host and destroyed before it.
  engine::HeadlessHost host;
  test::LogCapture log;
};

// Each row of the scene's wiring: the scene event raised and what its bound operation did.
struct Binding {
  std::string event;  // "<object path> <Component>.<event field>", as in the table beside the scene
  // Gets a scene of its own, so a row may leave bees in the air or storages full. It returns void
  // because the ASSERT macros need that; a failed one ends its own row only.
  std::function<void(HoneyScene&)> raiseAndCheck;
};

std::vector<Binding> Bindings() {
  std::vector<Binding> rows;
  for (int i = 0; i < 5; ++i) {
    const std::string flower = "Flower" + std::to_string(i);
    // The name is captured by value, because the row is run long after the loop variable is gone.
    rows.push_back({flower + " HoneyFlowerInput.flowerReadyHandler", [flower](HoneyScene& s) {
                      s.Get<HoneyFlowerInput>(flower)->flowerReadyHandler.Invoke();
                      BeeController* bee = s.FlyingBee();
                      ASSERT_NE(bee, nullptr);
                      // The bee has to carry the path of this very flower, which tells a right
                      // target from one copied from a neighbour.
                      EXPECT_EQ(bee->beePath.Get(), s.Get<BeePath>(flower));
                    }});
  }
  rows.push_back({"Comb HoneyTapEvents.tapHandler", [](HoneyScene& s) {
                    auto* comb = s.Get<BeeCombController>("Comb");
                    comb->IncreaseFrame();
                    EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying("FillingHoneyComb1"));
                    // Five increases in all take the comb from the first of its six frames to the
                    // last, which makes it full.
                    for (int i = 0; i < 4; ++i) comb->IncreaseFrame();
                    EXPECT_TRUE(s.Get<HoneyShakePunch>("Comb")->IsLooping()) << "the full comb invites a tap";
                    s.Tap("Comb");
                    EXPECT_FALSE(s.Get<HoneyShakePunch>("Comb")->IsLooping());
                    // The tap collects the full comb: the count starts over and the first stage is
                    // shown again.
                    EXPECT_EQ(comb->totalCount, 0);
                    EXPECT_TRUE(s.Object("Comb/Stage0")->ActiveSelf());
                  }});
  for (int b = 0; b < 5; ++b) {
    const std::string bee = "Bees/HoneyBee" + std::to_string(b);
    // The comb fills as each bee is home again; the drop's cleared listeners do not touch this call.
    rows.push_back({bee + "/FlipToNormal TweenAnimation.onCompleteCalls", [b](HoneyScene& s) {
                      // The bee is picked by index and sent off directly, so the row tests this
                      // bee's own landing call and not whichever bee was free.
                      BeeController* honeyBee = s.Get<BeeManager>("Bees")->bees[b].Get();
                      honeyBee->FlyToFlower(s.Get<BeePath>("Flower2"));
                      auto* comb = s.Get<BeeCombController>("Comb");
                      // The comb must still be empty 2.9 s into the flight. The bee then gets up
                      // to 3 s more to come home, and only that may raise the count.
                      s.host.StepSeconds(2.9);
                      EXPECT_EQ(comb->totalCount, 0);
                      ASSERT_TRUE(s.host.StepUntil([honeyBee] { return !honeyBee->IsFlying(); }, 3.0));
                      EXPECT_EQ(comb->totalCount, 1);
                      EXPECT_EQ(comb->currentFrame, 1);
                    }});
    rows.push_back({bee + " HoneyTapEvents.tapHandler", [b](HoneyScene& s) {
                      BeeController* honeyBee = s.Get<BeeManager>("Bees")->bees[b].Get();
                      honeyBee->FlyToFlower(s.Get<BeePath>("Flower0"));
                      // The touch comes while the bee is under way, and isTaping on this same bee
                      // shows that it arrived there.
                      s.host.StepSeconds(0.3);
                      honeyBee->GetComponent<QZCommon::QZRaycastReceiver>()->OnReceiverTouch({});
                      EXPECT_TRUE(honeyBee->isTaping);
                    }});
  }
  for (int a = 0; a < 2; ++a) {
    const std::string bee = "AmbientBees/AmbientBee" + std::to_string(a);
    rows.push_back({bee + " HoneyTapEvents.tapHandler", [bee, a](HoneyScene& s) {
                      auto* ambient = s.Get<RandomBeeController>(bee);
                      // The bee is first sent along the path with its own number, so that turning
                      // for home is a change the tap has to cause.
                      ambient->FlyToPath(s.Get<engine::PathAnimation>("AmbientBees/AmbientPath" + std::to_string(a)));
                      s.host.StepSeconds(0.5);
                      s.Tap(bee);
                      EXPECT_TRUE(ambient->isFlyingToHome);
                    }});
  }
  rows.push_back({"Comb BeeCombController.beeCombCollectHandler", [](HoneyScene& s) {
                    auto* from = s.Get<BeeExportStorage>("CombExport");
                    // One good is put in by hand. The collect call has to move it on, leaving 0
                    // here and 1 in the squeezer's storage.
                    from->AddAndMoveGoodToStorage(s.Honey());
                    s.Get<BeeCombController>("Comb")->beeCombCollectHandler.Invoke();
                    EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying("HoneyCombDone"));
                    EXPECT_EQ(from->GetAmountOfGoodsInStorage(), 0);
                    EXPECT_EQ(s.Get<MachineGoodsStorage>("SqueezerStorage")->GetAmountOfGoodsInStorage(), 1);
                  }});
  rows.push_back({"Comb HoneyMachinePopUp.OnPopUpdateFinishHandler", [](HoneyScene& s) {
                    s.Get<HoneyMachinePopUp>("Comb")->OnPopUpdateFinishHandler.Invoke();
                    EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying("Bees"));
                  }});
  rows.push_back({"SqueezerStorage HoneyStorageEvents.goodAddedHandler", [](HoneyScene& s) {
                    s.Get<MachineGoodsStorage>("SqueezerStorage")->AddAndMoveGoodToStorage(s.Honey());
                    // Adding also moves the good, so time has to pass before the hint is expected
                    // to shake.
                    s.host.StepSeconds(0.6);
                    EXPECT_TRUE(s.Get<HoneyShake>("Squeezer/Hint")->IsLooping());
                  }});
  rows.push_back({"Squeezer HoneyMachineEvents.progressHandler", [](HoneyScene& s) {
                    // One report of progress has to reach three places: the sound and both halves
                    // of the squeezer.
                    s.Get<GoodsMachine>("Squeezer")->OnMachineProgress.Raise(0, 1.0f / 3.0f, MachineStates::Filled);
                    EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying("HoneyMachineSquishers"));
                    EXPECT_TRUE(s.Get<HoneyJamComb>("Squeezer/Left")->isPlaying);
                    EXPECT_TRUE(s.Get<HoneyJamComb>("Squeezer/Right")->isPlaying);
                  }});
  rows.push_back({"Squeezer HoneyMachineEvents.goodAddedHandler", [](HoneyScene& s) {
                    auto* hint = s.Get<HoneyShake>("Squeezer/Hint");
                    // The hint is started by hand; otherwise it would be still anyway and the
                    // check could not show that the event stops it.
                    hint->Play();
                    s.Get<GoodsMachine>("Squeezer")->OnAddingGoodsIntoMachine.Raise(std::make_shared<HoneyData>(), 1);
                    EXPECT_FALSE(hint->IsLooping());
                    EXPECT_TRUE(s.Object("Squeezer/Pressing")->ActiveSelf());
                    // 0.75 is what SetScale(0.25) leaves on a fresh squeezer half.
                    EXPECT_FLOAT_EQ(s.Get<HoneyJamComb>("Squeezer/Left")->newScale, 0.75f);
                    EXPECT_FLOAT_EQ(s.Get<HoneyJamComb>("Squeezer/Right")->newScale, 0.75f);
                  }});
  rows.push_back({"Squeezer HoneyMachineEvents.goodDoneHandler", [](HoneyScene& s) {
                    auto* machine = s.Get<GoodsMachine>("Squeezer");
                    // Puts the squeezer to work first, with Pressing shown and the halves at 0.75,
                    // so that the done event has something to undo.
                    machine->OnAddingGoodsIntoMachine.Raise(std::make_shared<HoneyData>(), 1);
                    machine->OnGoodDone.Raise(nullptr);
                    EXPECT_FALSE(s.Object("Squeezer/Pressing")->ActiveSelf());
                    EXPECT_FLOAT_EQ(s.Get<HoneyJamComb>("Squeezer/Left")->newScale, 1.0f);
                  }});
  rows.push_back({"BeltStorage HoneyStorageEvents.goodAddedHandler", [](HoneyScene& s) {
                    s.Get<MachineGoodsStorage>("BeltStorage")->AddAndMoveGoodToStorage(s.Honey());
                    s.host.StepSeconds(0.6);
                    // A single good on the belt must start the carrying, the trigger bar and the
                    // scrolling of the belt together.
                    EXPECT_TRUE(s.Get<HoneyJamTransferManager>("Transfer")->isMoving);
                    EXPECT_TRUE(s.Get<HoneyTransferTriggerBar>("TriggerBar")->isPlaying);
                    EXPECT_TRUE(s.Get<HoneyTransfer>("Belt")->IsScrolling());
                  }});
  rows.push_back({"Transfer HoneyJamTransferManager.OnGoodTranferFinishHandler", [](HoneyScene& s) {
                    auto* belt = s.Get<MachineGoodsStorage>("BeltStorage");
                    // The slot and the counter are written directly and have to agree.
                    // AddAndMoveGoodToStorage() would raise goodAddedHandler, which starts the
                    // transfer by itself, and isMoving would then say nothing about the finish
                    // event.
                    belt->goodsInStorage[0] = engine::Ref<GoodVisualizer>(s.Honey());
                    belt->goodsCounter = 1;
                    auto* transfer = s.Get<HoneyJamTransferManager>("Transfer");
                    transfer->OnGoodTranferFinishHandler.Invoke();
                    // With a good still waiting on the belt, the end of one transfer starts the
                    // next.
                    EXPECT_TRUE(transfer->isMoving);
                  }});
  rows.push_back({"Transfer HoneyJamTransferManager.OnGoodTranferStartHandler", [](HoneyScene& s) {
                    s.Get<HoneyJamTransferManager>("Transfer")->OnGoodTranferStartHandler.Invoke();
                    EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying("ConveyorBelt"));
                  }});
  rows.push_back({"GlassStorage HoneyStorageEvents.goodAddedHandler", [](HoneyScene& s) {
                    auto* belt = s.Get<HoneyTransfer>("Belt");
                    // The belt is started twice, so the added glass must clear the plays
                    // altogether: playCount has to be 0, not merely one lower.
                    belt->PlayUV();
                    belt->PlayUV();
                    s.Get<BeeExportStorage>("GlassStorage")->AddAndMoveGoodToStorage(s.Honey());
                    EXPECT_FALSE(belt->IsScrolling());
                    EXPECT_EQ(belt->playCount, 0);
                  }});
  rows.push_back({"GlassMachine HoneyMachinePopUp.OnPopUpdateFinishHandler", [](HoneyScene& s) {
                    s.Get<HoneyMachinePopUp>("GlassMachine")->OnPopUpdateFinishHandler.Invoke();
                    // The finished pop-up is what lets the valve react, since Play() gives nothing
                    // until SetTaping(true) was called.
                    EXPECT_TRUE(s.Get<HoneyRotateFeedBack>("GlassMachine/Valve")->isTaping);
                  }});
  rows.push_back({"GlassMachine HoneyMachineEvents.progressHandler", [](HoneyScene& s) {
                    // Does by hand what the finished pop-up does in the row above; without it the
                    // valve would ignore the progress.
                    s.Get<HoneyRotateFeedBack>("GlassMachine/Valve")->SetTaping(true);
                    s.Get<GoodsMachine>("GlassMachine")->OnMachineProgress.Raise(0, 0.5f, MachineStates::Filled);
                    EXPECT_TRUE(s.Get<engine::ParticleSystem>("GlassMachine/Valve")->IsPlaying());
                    EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying("HoneyMachineValve"));
                    EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying("HoneyGlass"));
                  }});
  rows.push_back({"GlassMachine HoneyMachineEvents.goodAddedHandler", [](HoneyScene& s) {
                    s.Get<GoodsMachine>("GlassMachine")->OnAddingGoodsIntoMachine.Raise(std::make_shared<HoneyData>(), 1);
                    // Unlocking on each added good is what lets the glass follow the progress that
                    // comes after it.
                    EXPECT_FALSE(s.Get<HoneyGlass>("GlassMachine/Glass")->locked);
                    EXPECT_TRUE(s.Object("GlassMachine/Cooking")->ActiveSelf());
                  }});
  rows.push_back({"GlassMachine HoneyMachineEvents.goodDoneHandler", [](HoneyScene& s) {
                    auto* machine = s.Get<GoodsMachine>("GlassMachine");
                    // Unlocks the glass and shows the cooking first, so the checks below see the
                    // done event reverse both.
                    machine->OnAddingGoodsIntoMachine.Raise(std::make_shared<HoneyData>(), 1);
                    machine->OnGoodDone.Raise(nullptr);
                    EXPECT_TRUE(s.Get<HoneyGlass>("GlassMachine/Glass")->locked);
                    EXPECT_FALSE(s.Object("GlassMachine/Cooking")->ActiveSelf());
                    EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying("HoneyGlassCap"));
                  }});
  return rows;
}

engine::Json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return engine::Json::parse(in);
}

// Every authored call of the scene: its event and its bound operation, as the table writes them.
void CollectCalls(const engine::Json& objects, const std::string& prefix, std::set<std::string>& out) {
  // A target is either an object with a reference and a component, joined by a space, or a plain
  // string used as it stands.
  auto name = [](const engine::Json& ref) {
    return ref.is_object() ? ref["ref"].get<std::string>() + " " + ref["component"].get<std::string>() : ref.get<std::string>();
  };
  for (const engine::Json& object : objects) {
    const std::string path = prefix + object["name"].get<std::string>();
    for (const engine::Json& component : object.value("components", engine::Json::array())) {
      for (const auto& [field, value] : component.items()) {
        // A field counts as an event only if it is a filled array whose first entry is an object
        // with a method. Plain values, other arrays and events with no calls are passed over, so
        // an unbound event never reaches the set.
        if (!value.is_array() || value.empty() || !value[0].is_object() || !value[0].contains("method")) continue;
        for (const engine::Json& call : value) {
          // Gives lines of the form "Comb HoneyTapEvents.tapHandler -> target.method". In a set,
          // the same call bound twice to one event counts once.
          out.insert(path + " " + component["type"].get<std::string>() + "." + field + " -> " + name(call["target"]) + "." +
                     call["method"].get<std::string>());
        }
      }
    }
    // Children get the parent's path with a slash in front of their name, such as
    // "Bees/HoneyBee0", the same form Object() takes apart.
    CollectCalls(object.value("children", engine::Json::array()), path + "/", out);
  }
}

TEST(HoneySceneWiring, TheTableBesideTheSceneListsEveryBoundCall) {
  const std::filesystem::path scenes = engine::WorldConfig().assetsDir / "scenes";
  const engine::Json scene = ReadJson(scenes / "Honey.json");
  const engine::Json table = ReadJson(scenes / "Honey.bindings.json");
  std::set<std::string> authored;
  CollectCalls(scene["objects"], "", authored);
  std::set<std::string> listed;
  for (const engine::Json& row : table["bindings"]) {
    listed.insert(row["event"].get<std::string>() + " -> " + row["call"].get<std::string>());
  }
  // Comparing whole sets fails both for a call missing from the table and for a row whose call is
  // no longer in the scene.
  EXPECT_EQ(authored, listed);
  // Two empty sets would be equal too, so a lower bound shows that calls were really found. It
  // lies above the 32 events of Bindings() because one event can have several calls.
  EXPECT_GE(listed.size(), 40u);
}

TEST(HoneySceneWiring, EveryBoundSceneEventReachesItsOperation) {
  const engine::Json table = ReadJson(engine::WorldConfig().assetsDir / "scenes" / "Honey.bindings.json");
  std::set<std::string> events;
  // The table has a row for each call, and the set folds the rows of one event into one entry.
  for (const engine::Json& row : table["bindings"]) events.insert(row["event"].get<std::string>());
  std::set<std::string> raised;
  for (const Binding& binding : Bindings()) raised.insert(binding.event);
  EXPECT_EQ(raised, events) << "each event of the table is raised by one row below";
  for (const Binding& binding : Bindings()) {
    SCOPED_TRACE(binding.event);
    // A new scene for each row keeps the effects of one event from satisfying the check of the
    // next.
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
  // Two seconds without input bring out messages that are logged only once the scene is running.
  scene.host.StepSeconds(2.0);
  EXPECT_EQ(scene.log.Count(engine::LogType::Error) + scene.log.Count(engine::LogType::Warning), 0);
}

// The shipped player script from an empty data folder, on seed 6, to its last step.
TEST(HoneyLinePlayed, FiveGlassesOfHoneyOfTheTopLevelAreSaved) {
  // Declared outside the block because the folder has to outlast the playing host and serve the
  // reading one.
  test::TempDir data;
  {
    engine::WorldConfig config;
    config.dataDir = data.Path();
    // The script's input is fixed, so the random draws it meets have to be fixed as well.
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
    // Failed script steps are collected by the session; reporting them singly shows all of them in
    // one run.
    for (const std::string& failure : session.Failures()) ADD_FAILURE() << failure;
    EXPECT_EQ(log.CountContaining("Honey was added to the inventory."), 5);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
  }
  // Stops here if nothing was written, before the reader opens the folder.
  ASSERT_TRUE(std::filesystem::exists(data.Path() / "inventory.binary"));
  engine::WorldConfig config;
  config.dataDir = data.Path();
  // No scene is booted in this second world, and the playing host is already gone, so the honey
  // has to come from the saved folder.
  engine::HeadlessHost reader(Registered(config));
  std::vector<std::shared_ptr<GoodData>>& honey = InventoryManager::GetInventory()->GetGoodsOfType(GoodTypes::Honey);
  ASSERT_EQ(honey.size(), 5u);
  for (const auto& good : honey) {
    // The inventory hands out the base type; the cast gives null for any other kind of good, and
    // the assert stops before that is used.
    auto record = std::dynamic_pointer_cast<HoneyData>(good);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Level(), HoneyData::_honeyMaxLevel);
    EXPECT_EQ(record->HoneyType(), HoneyTypes::Honey);
  }
}

}  // namespace
