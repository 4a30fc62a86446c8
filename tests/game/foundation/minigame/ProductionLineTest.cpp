/*
 * Tests a whole minigame from start to finish: a start machine makes goods, the oven bakes them, a
 * wheelbarrow collects five, and an animal then walks to it, cheers and walks out to the farm
 * yard. The fixture wires up the machines, storages, collector and end sequence, and records
 * machine events as text in one list, so a test can compare both their content and their order.
 * Most steps begin with a tap and end when simulated time has run through a flight, a pop or a
 * walk. The step lengths are therefore part of each test, and changing a duration in the game code
 * means working them out again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/storage/Files.h"
#include "game/foundation/animation/Animal.h"
#include "game/foundation/animation/PoppingUpScaling.h"
#include "game/foundation/economy/CollectionDataManager.h"
#include "game/foundation/economy/GoodsCollector.h"
#include "game/foundation/economy/InventoryManager.h"
#include "game/foundation/machines/MachinePoppingUp.h"
#include "game/foundation/minigame/MinigameEndSequence.h"
#include "game/foundation/shell/FarmLoader.h"
#include "game/foundation/machines/LineFixture.h"

using namespace farm;
using farm::test_support::LineWorld;

namespace {

// A start machine feeding a machine that feeds a five-place wheelbarrow; the animal waits
// beside it and walks out to the right.
class ProductionLine : public ::testing::Test, public LineWorld {
 protected:
  ProductionLine() {
    middle = Storage("Middle storage", {2, 0, 0}, 1);
    // Five places, because the fifth good is what sets off the end of the game. The last argument
    // lets the storage itself be tapped.
    barrow = Storage("Wheelbarrow storage", {6, 0, 0}, 5, true);
    start = Machine("Start machine", {0, 0, 0}, true, nullptr, middle);
    oven = Machine("Oven", {4, 0, 0}, false, middle, barrow);

    auto* part = engine::SceneObject::Create("Oven lid");
    part->GetTransform()->SetParent(oven->GetTransform(), false);
    lid = part->AddComponent<PoppingUpScaling>();
    // The oven counts as up only after this half second, which is why the tests wait again after
    // its visible event.
    lid->poppingUpTime = 0.5f;
    // The companion finds its machine and parts by scene data, set before it wakes.
    oven->GetSceneObject()->SetActive(false);
    auto* popper = oven->GetSceneObject()->AddComponent<MachinePoppingUp>();
    popper->goodsMachine = engine::Ref<GoodsMachine>(oven);
    popper->poppingUpObjects.push_back(engine::Ref<PoppingUpBase>(lid));
    oven->GetSceneObject()->SetActive(true);

    auto* animalObject = engine::SceneObject::Create("Cow");
    animalObject->GetTransform()->SetPosition({10, 0, 0});
    animalObject->AddComponent<engine::BoxCollider>();
    // The receiver lets the tests tap the animal as they tap a machine.
    animalObject->AddComponent<QZCommon::QZRaycastReceiver>();
    animal = animalObject->AddComponent<Animal>();
    animal->animalType = AnimalType::Cow;
    auto* bubble = Point("Bubble", {10, 2, 0});

    auto* endObject = engine::SceneObject::Create("End sequence");
    // The end sequence and the collector are both wired while inactive, so each wakes with its
    // references complete.
    endObject->SetActive(false);
    end = endObject->AddComponent<MinigameEndSequence>();
    // The animal stands at x 10, so its walk to the wheelbarrow is two units long.
    end->carryPosition = engine::Ref<engine::Transform>(Point("Carry", {8, 0, 0}));
    end->walkOutOfScreenPath.push_back(engine::Ref<engine::Transform>(Point("Out", {4, 0, 0})));
    end->animal = engine::Ref<Animal>(animal);
    end->speechBubble = engine::Ref<engine::Transform>(bubble);
    endObject->SetActive(true);

    auto* collectorObject = engine::SceneObject::Create("Collector");
    collectorObject->SetActive(false);
    collector = collectorObject->AddComponent<GoodsCollector>();
    collector->importStorage = engine::Ref<MachineGoodsStorage>(barrow);
    // The wheelbarrow storage is the oven's output and also what the collector watches, so it
    // fills both roles.
    collector->previousExportStorage = engine::Ref<MachineGoodsStorage>(barrow);
    collector->wheelBarrow = engine::Ref<engine::Transform>(Point("Barrow", {6, -1, 0}));
    collector->animal = engine::Ref<Animal>(animal);
    collector->endSequence = engine::Ref<MinigameEndSequence>(end);
    collectorObject->SetActive(true);

    // Recording starts before the first frame is stepped; otherwise the start machine's visible
    // event would already be over and missing from the list.
    Record(start, "start");
    Record(oven, "oven");
    middle->OnGoodWasRetreived.Add([this](std::shared_ptr<GoodData>) { events.push_back("middle retrieved"); });
    host.StepFrames(1);
  }

  void Record(GoodsMachine* machine, const std::string& who) {
    // The capture by value copies the name into each handler. That is needed because who refers to
    // a temporary string that is gone when Record returns.
    machine->OnMakingMachineVisible.Add([=, this] { events.push_back(who + " visible"); });
    machine->OnMachinePoppedUp.Add([=, this] { events.push_back(who + " popped up"); });
    machine->OnAddingGoodsIntoMachine.Add([=, this](std::shared_ptr<GoodData> g, int n) {
      events.push_back(who + " got level " + std::to_string(g->level) + " #" + std::to_string(n));
    });
    machine->OnMachineProgress.Add([=, this](int, float, MachineStates s) {
      // The state is logged as its number. The tests see 3 when a filled machine is tapped, 2 when
      // a tap fetches a good and 1 when the storage is empty.
      events.push_back(who + " progress " + std::to_string(static_cast<int>(s)));
    });
    machine->OnInputComplete.Add([=, this](int) { events.push_back(who + " complete"); });
    machine->OnGoodDone.Add([=, this](GoodVisualizer* v) {
      events.push_back(who + " done level " + (v ? std::to_string(v->Level()) : std::string("none")));
    });
    machine->OnGoodLeftStorageGoingToMachine.Add([=, this](MachineGoodsStorage*, GoodVisualizer*) {
      events.push_back(who + " good left storage");
    });
  }

  // One good down the whole line: the start machine makes it, the oven takes and bakes it.
  void MakeOneGood() {
    // Each 0.6 s step covers one half-second flight: into the middle storage, into the oven and
    // into the wheelbarrow.
    Tap(start);
    host.StepSeconds(0.6);
    // Matters in the first round, when the lid still has to pop; in later rounds the oven is
    // already up.
    ASSERT_TRUE(host.StepUntil([this] { return !oven->IsInvisible(); }, 2.0));
    Tap(oven);  // fetches
    host.StepSeconds(0.6);
    Tap(oven);  // completes
    host.StepSeconds(0.6);
  }

  MachineGoodsStorage* middle = nullptr;
  MachineGoodsStorage* barrow = nullptr;
  GoodsMachine* start = nullptr;
  GoodsMachine* oven = nullptr;
  PoppingUpScaling* lid = nullptr;
  Animal* animal = nullptr;
  MinigameEndSequence* end = nullptr;
  GoodsCollector* collector = nullptr;
  std::vector<std::string> events;
};

TEST_F(ProductionLine, AGoodPassesEachMachineInOrderAndLeavesOneLevelHigher) {
  EXPECT_EQ(start->GetMachineState(), MachineStates::Filled);
  EXPECT_EQ(oven->GetMachineState(), MachineStates::Invisible);
  ASSERT_EQ(events, (std::vector<std::string>{"start visible"}));
  events.clear();

  Tap(start);
  // The events arrive within the tap, in this order, and the start machine hands over its good at
  // level 0.
  EXPECT_EQ(events, (std::vector<std::string>{"start progress 3", "start complete", "start done level 0"}));
  events.clear();
  host.StepSeconds(0.55);
  // The good settled in the middle storage: the oven becomes visible and waits for its lid.
  EXPECT_EQ(events, (std::vector<std::string>{"oven visible"}));
  // The visible event comes first and the state follows only when the lid is up, one more wait
  // later.
  EXPECT_EQ(oven->GetMachineState(), MachineStates::Invisible);
  host.StepSeconds(0.55);
  EXPECT_EQ(oven->GetMachineState(), MachineStates::NotFilled);
  events.clear();

  Tap(oven);
  // The storage lets go of the good before the machine reports it, and progress comes last.
  EXPECT_EQ(events, (std::vector<std::string>{"middle retrieved", "oven good left storage", "oven progress 2"}));
  EXPECT_EQ(oven->GetMachineState(), MachineStates::IsFilling);
  events.clear();
  host.StepSeconds(0.55);
  EXPECT_EQ(events, (std::vector<std::string>{"oven got level 0 #1"}));
  EXPECT_EQ(oven->GetMachineState(), MachineStates::Filled);
  events.clear();

  Tap(oven);
  EXPECT_EQ(events, (std::vector<std::string>{"oven progress 3", "oven complete", "oven done level 1"}));
  EXPECT_EQ(oven->GetMachineState(), MachineStates::NotFilled);
  // Counted within the tap, while the good is still on its way to the wheelbarrow.
  EXPECT_EQ(barrow->goodsCounter, 1);
}

TEST_F(ProductionLine, GoodsFlyAlongACurveRaisedByTwoAndAHalfUnitsInHalfASecond) {
  Tap(start);
  // The slot is claimed when the good sets off, so the good can be picked up here before it has
  // moved.
  GoodVisualizer* good = middle->goodsInStorage[0].Get();
  ASSERT_NE(good, nullptr);
  const engine::Vector3 from = start->exitPoint->Position();
  const engine::Vector3 to = middle->storagePoints[0]->Position();
  // Half of the half-second flight. The height must be the middle of both ends plus 2.5, within
  // 0.15.
  host.StepSeconds(0.25);
  const engine::Vector3 halfway = good->GetTransform()->Position();
  EXPECT_NEAR(halfway.x, (from.x + to.x) / 2, 0.15);
  EXPECT_NEAR(halfway.y, (from.y + to.y) / 2 + 2.5f, 0.15);
  // At 0.52 s in all the flight is over and the good sits on the storage point.
  host.StepSeconds(0.27);
  EXPECT_NEAR(engine::Vector3::Distance(good->GetTransform()->Position(), to), 0.0f, 1e-3f);
}

TEST_F(ProductionLine, TheFullWheelbarrowEndsTheMinigameAndAsksForTheFarmYard) {
  // Brings in the collection before anything is made; its file is looked for at the end beside
  // that of the inventory.
  CollectionDataManager::GetCollection();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    MakeOneGood();
    EXPECT_EQ(barrow->goodsCounter, i + 1);
  }
  EXPECT_TRUE(collector->isUp);
  EXPECT_EQ(log.CountContaining("Bread was added to the inventory."), 5);
  EXPECT_EQ(InventoryManager::GetInventory()->GetGoodsOfType(GoodTypes::Bread).size(), 5u);
  // Made at level 0 and raised once by the oven.
  for (auto& good : InventoryManager::GetInventory()->GetGoodsOfType(GoodTypes::Bread)) EXPECT_EQ(good->level, 1);
  EXPECT_EQ(end->currentState, MinigameEndSequence::EndStates::WalkToWheelBarrow);
  // From the fifth good on, the end sequence decides what a tap on the animal does.
  EXPECT_FALSE(animal->ReactOnTap);

  // Two units at two units a second, then 0.9 s of cheering.
  host.StepSeconds(1.05);
  EXPECT_EQ(end->currentState, MinigameEndSequence::EndStates::Cheering);
  host.StepSeconds(0.9);
  EXPECT_EQ(end->currentState, MinigameEndSequence::EndStates::IdleAtWheelBarrow);
  EXPECT_FALSE(FarmLoader::IsLoading());

  // Tapped twice to show that the second tap does not start another walk: the log holds one walk
  // to the wheelbarrow and one on the way out.
  Tap(barrow);
  Tap(barrow);
  host.StepSeconds(0.55);
  EXPECT_EQ(end->currentState, MinigameEndSequence::EndStates::WalkingOut);
  EXPECT_EQ(log.CountContaining("Cow plays Walk."), 2);
  host.StepSeconds(1.0);
  EXPECT_TRUE(FarmLoader::IsLoading());
  EXPECT_EQ(FarmLoader::NextScene(), "FarmScreen");
  // Both files are on disk while the farm yard is still loading, so the goods are saved before the
  // scene is left.
  EXPECT_TRUE(engine::Files::FileExists(data.Path() / "inventory.binary"));
  EXPECT_TRUE(engine::Files::FileExists(data.Path() / "collection.binary"));
}

TEST_F(ProductionLine, ATapOnTheAnimalOnItsWayStartsTheWalkOutOneSecondAfterArrival) {
  for (int i = 0; i < 5; ++i) MakeOneGood();
  Tap(animal);
  // Arrival 0.9 s from here, idle 0.9 s later, the queued walk-out 1 s after arrival.
  host.StepSeconds(1.85);
  EXPECT_EQ(end->currentState, MinigameEndSequence::EndStates::IdleAtWheelBarrow);
  EXPECT_FALSE(end->isWalkingOut);
  host.StepSeconds(0.1);
  EXPECT_TRUE(end->isWalkingOut);
}

TEST_F(ProductionLine, ATapHalfASecondAfterArrivalDoesNothing) {
  for (int i = 0; i < 5; ++i) MakeOneGood();
  // At 1.55 s the animal is in the middle of its cheer, which runs from about 0.9 to 1.8 s.
  host.StepSeconds(1.05 + 0.5);
  Tap(animal);
  // Long enough for a queued walk to have begun. A tap during the cheer is dropped, unlike one
  // made on the way, and only a tap on the idle animal starts the walk, in the same call.
  host.StepSeconds(2.0);
  EXPECT_FALSE(end->isWalkingOut);
  Tap(animal);
  EXPECT_TRUE(end->isWalkingOut);
}

TEST_F(ProductionLine, TapsOnAWheelbarrowThatIsNotFullMakeItHopOnce) {
  MakeOneGood();
  // The cart and the storage are separate objects, so both heights are checked; they must rise
  // together, each from its own ground level.
  engine::Transform* cart = collector->wheelBarrow.Get();
  const float ground = cart->Position().y;
  Tap(barrow);
  host.StepSeconds(0.125);
  Tap(barrow);  // ignored mid-hop
  // A quarter of a second after the first tap is the top of the half-second hop. A hop restarted
  // by the second tap would be only halfway to its top here.
  host.StepSeconds(0.125);
  EXPECT_NEAR(cart->Position().y, ground + 0.25f, 0.02f);
  EXPECT_NEAR(barrow->GetTransform()->Position().y, 0.25f, 0.02f);
  host.StepSeconds(0.3);
  EXPECT_NEAR(cart->Position().y, ground, 1e-4f);
  EXPECT_NEAR(barrow->GetTransform()->Position().y, 0.0f, 1e-4f);
}

TEST_F(ProductionLine, AMachineWithAnEmptyStorageOnlyReportsProgress) {
  MakeOneGood();
  events.clear();
  // The only good has already gone through, so the oven has nothing to fetch: one progress report,
  // no completion, and the state stays as it was.
  Tap(oven);
  EXPECT_EQ(events, (std::vector<std::string>{"oven progress 1"}));
  EXPECT_EQ(oven->GetMachineState(), MachineStates::NotFilled);
}

TEST_F(ProductionLine, AFetchThatFindsNoViewGoesBackToItsState) {
  MakeOneGood();
  // A storage that counts a good it has no view for hands out nothing.
  middle->goodsCounter = 1;
  oven->GetAndMoveGoodIntoMachine();
  EXPECT_EQ(oven->GetMachineState(), MachineStates::NotFilled);
  events.clear();
  oven->CreateGood();  // nothing inside: no view, still reported and reset
  // Done is the only event, with no progress or completion before it, because CreateGood is called
  // directly and not by a tap.
  EXPECT_EQ(events, (std::vector<std::string>{"oven done level none"}));
}

TEST_F(ProductionLine, AfterTheLoaderTheStartMachineWaitsForThePageToTurn) {
  FarmLoader::LoadScene("Bread");
  ASSERT_TRUE(FarmLoader::IsLoading());
  // Made while a load is under way. The fixture's own start machine needed a single frame to fill;
  // this one must still be invisible after two.
  GoodsMachine* second = Machine("Second start", {0, 5, 0}, true, nullptr, middle);
  host.StepFrames(2);
  EXPECT_EQ(second->GetMachineState(), MachineStates::Invisible);
  // Raised by hand in place of the real page turn; the machine is filled as soon as the call
  // returns.
  FarmLoader::OnLoadAnimationOutComplete().Raise(nullptr);
  EXPECT_EQ(second->GetMachineState(), MachineStates::Filled);
}

}  // namespace

namespace {

TEST_F(ProductionLine, AnAnimalWavesGoodbyeWhenTheLoaderSetsOffUnlessItWalks) {
  FarmLoader::OnStartLoadSequence().Raise(nullptr);
  // The animal is counted within the call, before any time passes, and must be off the count again
  // when its wave ends, no later than 1.75 s after.
  EXPECT_EQ(FarmLoader::NumberOfAnimalsWaving(), 1);
  host.StepSeconds(1.75);
  EXPECT_EQ(FarmLoader::NumberOfAnimalsWaving(), 0);
  EXPECT_TRUE(log.Contains("Cow plays Hello."));

  // A walking animal ignores the signal and is never counted, so the loader has no wave to wait
  // for.
  animal->PlayAnimation(AnimalAnimationType::Walk);
  FarmLoader::OnStartLoadSequence().Raise(nullptr);
  EXPECT_EQ(FarmLoader::NumberOfAnimalsWaving(), 0);
}

}  // namespace
