/*
 * Delivers honey to a comb and moves goods between storages, then checks stages, sounds, slots and
 * calls. The Comb fixture wires a controller with six stage objects, an input, a hint and a mover
 * between two storages, one good already waiting in the first. Deliveries raise the controller's
 * count, a full comb completes the input, starts the hint and moves the good on, and a tap takes
 * five deliveries off the count. The ExportStorage tests use the storages and the mover without a
 * comb.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "game/farm/critters/BeeCombController.h"
#include "game/farm/critters/BeeExportStorage.h"
#include "game/farm/critters/BeeMoveStorage.h"
#include "game/farm/critters/BeeWorld.h"
#include "game/foundation/economy/PlainGoodVisualizer.h"

using namespace farm;
using farm::test_support::SoundWorld;

namespace {

// Stands in for the line's flower input and shake hint, which the comb reaches by name.
class RecordingInput : public BaseInput {
  ENGINE_TYPE(RecordingInput, BaseInput)

 public:
  // Publishes the methods under the names the comb calls. A changed string would leave the
  // counters at zero, though the code would still compile.
  static void Reflect(engine::Fields<RecordingInput>& f) {
    f.Method("CompleteInput", &RecordingInput::CompleteInput).Method("Finish", &RecordingInput::Finish);
  }
  void CompleteInput() { ++completions; }
  void Finish() { ++finishes; }
  bool IsBehaviour() const override { return false; }
  int completions = 0;
  int finishes = 0;
};

// Keeps the calls in order instead of counting them, so a test can tell Play, Stop, Play from two
// Plays and a Stop.
class RecordingHint : public engine::Component {
  ENGINE_TYPE(RecordingHint, engine::Component)

 public:
  static void Reflect(engine::Fields<RecordingHint>& f) {
    f.Method("Play", &RecordingHint::Play).Method("Stop", &RecordingHint::Stop);
  }
  void Play() { calls.push_back("Play"); }
  void Stop() { calls.push_back("Stop"); }
  bool IsBehaviour() const override { return false; }
  std::vector<std::string> calls;
};

// Playing() reports just the sounds its world was given. The fifth name is listed although no
// delivery is expected to play it, so that it would show up if one did.
std::vector<std::string> CombSounds() {
  return {"FillingHoneyComb1", "FillingHoneyComb2", "FillingHoneyComb3", "FillingHoneyComb4", "FillingHoneyComb5"};
}

// Builds a storage with its points one unit apart along x: the squeezer at x = 5 with three points
// gets them at 5, 6 and 7. With bee set the object is a BeeExportStorage behind the base pointer.
MachineGoodsStorage* StorageOf(const std::string& name, engine::Vector3 at, int points, bool bee = false) {
  auto* object = engine::SceneObject::Create(name);
  // The object stays off until its points are in place, so the storage is not switched on with an
  // empty list.
  object->SetActive(false);
  object->GetTransform()->SetPosition(at);
  MachineGoodsStorage* storage = bee ? object->AddComponent<BeeExportStorage>() : object->AddComponent<MachineGoodsStorage>();
  for (int i = 0; i < points; ++i) {
    storage->storagePoints.emplace_back(SoundWorld::Point(name + "/P" + std::to_string(i), at + engine::Vector3(i * 1.0f, 0, 0),
                                                          object->GetTransform()));
  }
  object->SetActive(true);
  return storage;
}

// Makes a good that belongs to no storage yet; callers give a position when they want to see
// whether it moved.
GoodVisualizer* Good(const std::string& name, engine::Vector3 at = {}) {
  auto* object = engine::SceneObject::Create(name);
  object->GetTransform()->SetPosition(at);
  return object->AddComponent<PlainGoodVisualizer>();
}

// A comb of six stages whose full good moves from a one-place storage to another.
class Comb : public ::testing::Test, public SoundWorld {
 protected:
  // Leaves the comb at stage 0 with one honey in the export storage and one frame already run.
  Comb() : SoundWorld(CombSounds()) {
    // The recording types are this file's own and not among those the world registers, so they are
    // added before components of them are made.
    engine::TypeRegistry::Instance().Register<RecordingInput>();
    engine::TypeRegistry::Instance().Register<RecordingHint>();
    from = StorageOf("CombExport", {0, 0, 0}, 1, true);
    to = StorageOf("Squeezer", {5, 0, 0}, 3);
    auto* object = engine::SceneObject::Create("Comb");
    // Everything is wired while the object is off, so that the controller first becomes active
    // with its stages, input, mover and hint set.
    object->SetActive(false);
    for (int i = 0; i < 6; ++i) {
      stages.push_back(engine::SceneObject::Create("Stage" + std::to_string(i), object->GetTransform()));
    }
    input = object->AddComponent<RecordingInput>();
    hint = object->AddComponent<RecordingHint>();
    mover = object->AddComponent<BeeMoveStorage>();
    mover->fromStorage = from;
    mover->toStorage = to;
    comb = object->AddComponent<BeeCombController>();
    for (auto* stage : stages) comb->frames.emplace_back(stage);
    comb->honeyFlowerInput = input;
    comb->beeMoveStorage = mover;
    comb->honeyShake = engine::Ref<engine::Component>(hint);
    comb->beeCombCollectHandler.AddListener([this] { ++collections; });
    object->SetActive(true);
    // The export storage has a single place and this good fills it; without it the fifth delivery
    // would have nothing to hand on.
    from->AddAndMoveGoodToStorage(Good("Honey"));
    host.StepFrames(1);
  }

  // Gives the index of the one visible stage, -1 when none is visible and -2 when several are.
  // With stages 1 and 3 on, the value goes from -1 to 1 to -2, and further visible stages leave it
  // at -2.
  int Shown() const {
    int shown = -1;
    for (size_t i = 0; i < stages.size(); ++i) {
      if (stages[i]->ActiveSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    }
    return shown;
  }

  MachineGoodsStorage* from = nullptr;
  MachineGoodsStorage* to = nullptr;
  std::vector<engine::SceneObject*> stages;
  RecordingInput* input = nullptr;
  RecordingHint* hint = nullptr;
  BeeMoveStorage* mover = nullptr;
  BeeCombController* comb = nullptr;
  int collections = 0;
};

// Delivers one more than the comb holds. Stage and input stop changing after the fifth, while
// totalCount goes on to 6.
TEST_F(Comb, FiveDeliveriesFillItAndTheFifthHandsTheHoneyOn) {
  struct Delivery {
    int stage;
    std::string sound;
    int completions;
  };
  // The fifth delivery completes the input but plays the fourth sound again, and so does the
  // sixth.
  const std::vector<Delivery> deliveries = {
      {1, "FillingHoneyComb1", 0}, {2, "FillingHoneyComb2", 0}, {3, "FillingHoneyComb3", 0},
      {4, "FillingHoneyComb4", 0}, {5, "FillingHoneyComb4", 1}, {5, "FillingHoneyComb4", 1},
  };
  EXPECT_EQ(Shown(), 0);
  for (size_t i = 0; i < deliveries.size(); ++i) {
    SCOPED_TRACE("delivery " + std::to_string(i + 1));
    comb->IncreaseFrame();
    EXPECT_EQ(Shown(), deliveries[i].stage);
    EXPECT_EQ(comb->currentFrame, deliveries[i].stage);
    EXPECT_EQ(comb->totalCount, static_cast<int>(i) + 1);
    EXPECT_EQ(Playing(), std::vector<std::string>{deliveries[i].sound});
    EXPECT_EQ(input->completions, deliveries[i].completions);
    // The clips last 0.05 s, so the sound is over before the next delivery and Playing() then
    // lists just the new one.
    host.StepSeconds(0.2);
  }
  // The fifth moved the one good on and started the hint; the sixth added nothing to that.
  EXPECT_EQ(from->GetAmountOfGoodsInStorage(), 0);
  EXPECT_EQ(to->GetAmountOfGoodsInStorage(), 1);
  EXPECT_EQ(hint->calls, std::vector<std::string>{"Play"});
  EXPECT_EQ(collections, 0);
}

// Checks the count kept across taps: a tap takes off five, and what is left sets the new stage at
// once.
TEST_F(Comb, ATapCollectsAFullCombAndCarriesTheExtraDeliveriesOver) {
  for (int i = 0; i < 6; ++i) comb->IncreaseFrame();
  host.StepSeconds(0.2);
  comb->TapToCollect();
  // One completion came when the fifth delivery filled the comb, the other from the tap. The count
  // of 6 falls to 1, which shows stage 1.
  EXPECT_EQ(input->completions, 2);
  EXPECT_EQ(comb->totalCount, 1);
  EXPECT_EQ(comb->currentFrame, 1);
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(hint->calls, (std::vector<std::string>{"Play", "Stop"}));
  EXPECT_EQ(collections, 1);

  // Nine more fill the comb again (finished as it fills) and hold a second comb's worth: the tap
  // collects the first and finishes the carried-over one at once.
  for (int i = 0; i < 9; ++i) comb->IncreaseFrame();
  EXPECT_EQ(comb->totalCount, 10);
  EXPECT_EQ(input->completions, 3);
  comb->TapToCollect();
  // 10 less 5 leaves 5, which is a full comb again without a further delivery.
  EXPECT_EQ(comb->totalCount, 5);
  EXPECT_EQ(Shown(), 5);
  // Of the two added here, one belongs to the tap and one to the carried-over comb being full
  // already.
  EXPECT_EQ(input->completions, 5);
  // The last Play has no Stop after it, since the carried-over comb still waits for its own tap.
  EXPECT_EQ(hint->calls, (std::vector<std::string>{"Play", "Stop", "Play", "Stop", "Play"}));
}

// Four deliveries are one short of full. The wait lets the last filling sound end, so that silence
// afterwards shows the tap made no sound of its own.
TEST_F(Comb, ATapBeforeItIsFullDoesNothing) {
  for (int i = 0; i < 4; ++i) comb->IncreaseFrame();
  host.StepSeconds(0.2);
  comb->TapToCollect();
  EXPECT_EQ(comb->totalCount, 4);
  EXPECT_EQ(Shown(), 4);
  EXPECT_EQ(input->completions, 0);
  EXPECT_TRUE(hint->calls.empty());
  EXPECT_EQ(collections, 0);
  EXPECT_TRUE(Playing().empty());
}

class ExportStorage : public ::testing::Test, public SoundWorld {
 protected:
  ExportStorage() : SoundWorld({}) {}
};

TEST_F(ExportStorage, PutsAGoodAtOnceIntoTheChosenSlotOrElseTheFirstFreeOne) {
  struct Case {
    std::string name;
    int chosen;
    int taken;  // slot already filled before, -1 none
    int expected;
  };
  // The storages have three points, so slots 0 to 2 are valid; 7 and -3 are treated like no choice
  // and fall back to the first free slot. With slot 0 chosen but taken, the good goes to slot 1.
  const std::vector<Case> cases = {
      {"no choice", -1, -1, 0},
      {"a free slot", 2, -1, 2},
      {"outside the points", 7, -1, 0},
      {"below the points", -3, -1, 0},
      {"a taken slot", 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cast holds because the last argument makes StorageOf add a BeeExportStorage; with false
    // it would be undefined behaviour.
    auto* storage = static_cast<BeeExportStorage*>(StorageOf("Storage " + c.name, {0, 2, 0}, 3, true));
    host.StepFrames(1);
    if (c.taken >= 0) {
      storage->SetStorageIndex(c.taken);
      storage->AddAndMoveGoodToStorage(Good("First"));
    }
    int arrivals = 0;
    // Listening begins after the slot was filled beforehand, so arrivals counts the tested good
    // alone.
    storage->OnGoodWasAdded.Add([&arrivals](std::shared_ptr<GoodData>) { ++arrivals; });
    GoodVisualizer* good = Good("Honey " + c.name, {9, 9, 9});
    storage->SetStorageIndex(c.chosen);
    storage->AddAndMoveGoodToStorage(good);
    EXPECT_EQ(arrivals, 1) << "at once, with no flight";
    ASSERT_EQ(storage->goodsInStorage[c.expected].Get(), good);
    engine::Transform* point = storage->storagePoints[c.expected].Get();
    EXPECT_EQ(good->GetTransform()->Parent(), point);
    // The good started at (9, 9, 9) and no frame has been stepped, so equal positions mean it was
    // placed and not sent flying.
    EXPECT_EQ(good->GetTransform()->Position(), point->Position());
    // A choice serves for one good and is then cleared; the next good needs its own
    // SetStorageIndex call or takes the first free slot.
    EXPECT_EQ(storage->targeStorageIndex, -1);
    EXPECT_EQ(storage->GetAmountOfGoodsInStorage(), c.taken >= 0 ? 2 : 1);
    EXPECT_EQ(storage->goodsCounter, storage->GetAmountOfGoodsInStorage());
  }
}

// Offers a second good to a storage with one place, with the flag for throwing goods away on and
// then off.
TEST_F(ExportStorage, AFullStorageThrowsAGoodAwayOrLeavesIt) {
  for (bool trash : {true, false}) {
    SCOPED_TRACE(trash ? "thrown away" : "left");
    auto* storage = StorageOf(std::string("Full ") + (trash ? "trash" : "keep"), {0, 0, 0}, 1, true);
    storage->shouldDestroyIfNoStorage = trash;
    host.StepFrames(1);
    storage->AddAndMoveGoodToStorage(Good("First"));
    GoodVisualizer* extra = Good("Extra", {3, 3, 3});
    // Once the good is destroyed its raw pointer must not be followed, whereas the reference can
    // still be asked whether the object exists.
    engine::Ref<GoodVisualizer> watched(extra);
    storage->AddAndMoveGoodToStorage(extra);
    EXPECT_EQ(storage->GetAmountOfGoodsInStorage(), 1);
    if (trash) {
      // One unit from the last point towards the camera at (0, 0, -10).
      EXPECT_LT(engine::Vector3::Distance(extra->GetTransform()->Position(), {0, 0, -1}), 1e-4f);
      host.StepSeconds(1.0);
      EXPECT_FALSE(watched) << "shrunk away";
    } else {
      // A good that is left is neither moved nor destroyed and still stands where the test put it.
      EXPECT_EQ(extra->GetTransform()->Position(), engine::Vector3(3, 3, 3));
      host.StepSeconds(1.0);
      EXPECT_TRUE(watched);
    }
  }
}

TEST_F(ExportStorage, TheMoverHandsOnTheGoodOfTheLowestFilledSlot) {
  auto* from = static_cast<BeeExportStorage*>(StorageOf("From", {0, 0, 0}, 3, true));
  MachineGoodsStorage* to = StorageOf("To", {0, 3, 0}, 3);
  host.StepFrames(1);
  GoodVisualizer* high = Good("High");
  GoodVisualizer* low = Good("Low");
  // The good for slot 2 is added before the one for slot 1, so order of arrival and order of slots
  // disagree and the test can tell which one the mover follows.
  from->SetStorageIndex(2);
  from->AddAndMoveGoodToStorage(high);
  from->SetStorageIndex(1);
  from->AddAndMoveGoodToStorage(low);
  auto* mover = engine::SceneObject::Create("Mover")->AddComponent<BeeMoveStorage>();
  mover->fromStorage = engine::Ref<MachineGoodsStorage>(from);
  mover->toStorage = to;
  mover->MoveStorage();
  // The receiving storage is given a second for the good's way over, after which the good sits in
  // its first free slot.
  host.StepSeconds(1.0);
  EXPECT_EQ(from->goodsInStorage[1].Get(), nullptr);
  EXPECT_EQ(from->goodsInStorage[2].Get(), high);
  EXPECT_EQ(to->goodsInStorage[0].Get(), low);
  // The first of these calls moves the good from slot 2 and the second finds the storage empty, so
  // the total stays at 2.
  mover->MoveStorage();
  mover->MoveStorage();  // nothing left to move
  host.StepSeconds(1.0);
  EXPECT_EQ(to->GetAmountOfGoodsInStorage(), 2);
}

}  // namespace
