/*
 * Tests the goods storages, both the plain one with fixed slots and the dynamic one that moves its
 * point to the good. Goods are added, advanced, taken out or thrown away, and the tests compare
 * the slots, the goods counter and the events raised. A slot is claimed in the same call that adds
 * a good, while the plain storage's added event waits for the flight to end, so many tests check
 * once before stepping time and again after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "game/foundation/economy/GoodsManager.h"
#include "game/foundation/machines/DynamicMachineGoodsStorage.h"
#include "game/foundation/machines/LineFixture.h"

using namespace farm;
using farm::test_support::LineWorld;

namespace {

class Storages : public ::testing::Test, public LineWorld {
 protected:
  GoodVisualizer* NewGood(engine::Vector3 at = {0, 0, 0}) {
    GoodVisualizer* good = GoodsManager::GetNewVisualizer(GoodTypes::Bread);
    good->GetTransform()->SetPosition(at);
    return good;
  }
  // Slots as letters: '.' empty, any other letter a good made for it.
  void Fill(MachineGoodsStorage* storage, const std::string& slots) {
    // Writes straight into the slots and leaves goodsCounter alone, so a test that depends on the
    // counter sets it by hand afterwards. The storage needs at least as many slots as the string
    // has letters.
    for (size_t i = 0; i < slots.size(); ++i) {
      storage->goodsInStorage[i] = {};
      if (slots[i] == '.') continue;
      GoodVisualizer* good = NewGood();
      good->SetName(std::string(1, slots[i]));
      storage->goodsInStorage[i] = engine::Ref<GoodVisualizer>(good);
    }
  }
  // The reverse of Fill: names joined in slot order with a dot for an empty slot, so a whole
  // storage can be compared as one string.
  static std::string Slots(MachineGoodsStorage* storage) {
    std::string result;
    for (auto& good : storage->goodsInStorage) result += good ? good->Name() : ".";
    return result;
  }
};

TEST_F(Storages, AGoodTakesTheFirstFreeSlotAndSettlesThere) {
  auto* storage = Storage("Storage", {0, 0, 0}, 3);
  Fill(storage, "A.B");
  // Two letters in "A.B", so two goods; the free slot is the one in the middle.
  storage->goodsCounter = 2;
  int added = 0;
  storage->OnGoodWasAdded.Add([&](std::shared_ptr<GoodData>) { ++added; });
  GoodVisualizer* good = NewGood({-3, 0, 0});
  storage->AddAndMoveGoodToStorage(good);
  EXPECT_EQ(storage->goodsInStorage[1].Get(), good);
  EXPECT_EQ(good->GetTransform()->Parent(), storage->storagePoints[1].Get());
  // The slot and the parent are set at once, but the event is held back until the good lands,
  // about half a second later.
  EXPECT_EQ(added, 0);
  host.StepSeconds(0.52);
  EXPECT_EQ(added, 1);
  EXPECT_NEAR(engine::Vector3::Distance(good->GetTransform()->Position(), storage->storagePoints[1]->Position()), 0, 1e-3f);
}

// No time passes between the two calls. If a slot were claimed only on landing, both goods would
// pick slot 0.
TEST_F(Storages, TwoGoodsInOneFrameTakeTwoSlots) {
  auto* storage = Storage("Storage", {0, 0, 0}, 2);
  storage->AddAndMoveGoodToStorage(NewGood());
  storage->AddAndMoveGoodToStorage(NewGood());
  EXPECT_TRUE(storage->goodsInStorage[0] && storage->goodsInStorage[1]);
  EXPECT_FALSE(storage->HasRoomInStorage());
}

TEST_F(Storages, AFullStorageThrowsTheExtraGoodTowardTheCameraAndDestroysIt) {
  auto* storage = Storage("Storage", {0, 0, 0}, 3);
  storage->shouldDestroyIfNoStorage = true;
  for (int i = 0; i < 3; ++i) storage->AddAndMoveGoodToStorage(NewGood());
  int added = 0;
  host.StepSeconds(0.6);
  // Subscribed only after the first three goods have landed, so the count of 0 at the end speaks
  // for the extra good alone.
  storage->OnGoodWasAdded.Add([&](std::shared_ptr<GoodData>) { ++added; });
  GoodVisualizer* extra = NewGood({5, 5, 0});
  // The reference turns false once the object is destroyed, which makes it usable for the check
  // after the good is gone, when the raw pointer no longer is.
  engine::Ref<engine::SceneObject> extraObject(extra->GetSceneObject());
  storage->AddAndMoveGoodToStorage(extra);
  host.StepSeconds(0.51);
  const engine::Vector3 last = storage->storagePoints[2]->Position();
  const engine::Vector3 camera = engine::Camera::Main()->GetTransform()->Position();
  // The extra good flies to a spot one unit from the last storage point, in the direction of the
  // camera.
  const engine::Vector3 expected = last + (camera - last).Normalized();
  EXPECT_NEAR(engine::Vector3::Distance(extra->GetTransform()->Position(), expected), 0, 0.05f);
  // At 1.11 s in all the good still exists, and at 1.21 s it is gone.
  host.StepSeconds(0.6);
  EXPECT_TRUE(extraObject);  // still shrinking
  host.StepSeconds(0.1);
  EXPECT_FALSE(extraObject);
  EXPECT_EQ(storage->goodsCounter, 3);
  EXPECT_EQ(added, 0);
}

// Same situation as above but with shouldDestroyIfNoStorage left unset: the good is neither moved
// nor destroyed.
TEST_F(Storages, AFullStorageThatKeepsNothingLeavesTheGoodWhereItIs) {
  auto* storage = Storage("Storage", {0, 0, 0}, 1);
  storage->AddAndMoveGoodToStorage(NewGood());
  GoodVisualizer* extra = NewGood({5, 5, 0});
  storage->AddAndMoveGoodToStorage(extra);
  host.StepSeconds(1.0);
  EXPECT_EQ(extra->GetTransform()->Position(), (engine::Vector3{5, 5, 0}));
}

TEST_F(Storages, AdvancingMovesGoodsDownOverEmptySlots) {
  struct Case {
    std::string before, after;
    int events;
  };
  // In "..AB", A goes from slot 2 to slot 0 and B only to slot 2, the place A has just left, so
  // slot 1 stays empty. One pass therefore does not always close every gap.
  const Case cases[] = {
      {".A.B", "AB..", 2},
      {"..AB", "A.B.", 2},
      {"AB..", "AB..", 0},
      {"....", "....", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    auto* storage = Storage("Storage " + c.before, {0, 0, 0}, 4);
    Fill(storage, c.before);
    int events = 0;
    bool firstToSlotZero = false;
    storage->OnAdvancedGoodInStorage.Add([&](GoodVisualizer*, engine::Transform*, engine::Transform* to, bool first) {
      // Looks at the first event alone: it must carry the first flag and end at slot 0.
      if (events++ == 0) firstToSlotZero = first && to == storage->storagePoints[0].Get();
    });
    storage->AdvanceGoodsInStorage();
    EXPECT_EQ(Slots(storage), c.after);
    EXPECT_EQ(events, c.events);
    if (c.events) EXPECT_TRUE(firstToSlotZero);
  }
}

TEST_F(Storages, TakingOutGivesTheHighestOrLowestGoodAndNothingWhenEmpty) {
  auto* storage = Storage("Storage", {0, 0, 0}, 3);
  std::vector<int> retrieved;
  storage->OnGoodWasRetreived.Add([&](std::shared_ptr<GoodData>) { retrieved.push_back(1); });
  EXPECT_EQ(storage->RetreiveLastGoodFromStorage(), nullptr);
  EXPECT_TRUE(retrieved.empty());
  // The top slot is empty, so taking the last good has to skip slot 2 and find B in slot 1.
  Fill(storage, "AB.");
  storage->goodsCounter = 2;
  EXPECT_EQ(storage->RetreiveLastGoodFromStorage()->Name(), "B");
  EXPECT_EQ(storage->RetreiveFirstGoodFromStorage()->Name(), "A");
  EXPECT_EQ(storage->goodsCounter, 0);
  EXPECT_EQ(retrieved.size(), 2u);
  // Index 3 is one past the end and gives no position; slot 2 gives one although it holds no good.
  EXPECT_EQ(storage->GetPositionFromIndex(3), std::nullopt);
  EXPECT_EQ(storage->GetPositionFromIndex(2), storage->storagePoints[2]->Position());
}

TEST_F(Storages, DummiesNeverTakeTheCounterBelowEmpty) {
  auto* storage = Storage("Storage", {0, 0, 0}, 2);
  storage->CreateDummy(0);
  EXPECT_EQ(storage->goodsCounter, 1);
  // Slot 0 is cleared twice and slot 1 never had a dummy. The counter must stop at 0, or the two
  // goods added next would leave it short of 2.
  storage->DestroyDummy(0);
  storage->DestroyDummy(0);
  storage->DestroyDummy(1);
  EXPECT_EQ(storage->goodsCounter, 0);
  storage->AddAndMoveGoodToStorage(NewGood());
  storage->AddAndMoveGoodToStorage(NewGood());
  EXPECT_EQ(storage->goodsCounter, 2);
  EXPECT_EQ(storage->GetAmountOfGoodsInStorage(), 2);
}

TEST_F(Storages, TheDynamicStorageMovesItsPointToTheGoodAndTrashesWhenFull) {
  auto* object = engine::SceneObject::Create("Dynamic");
  // Kept inactive until its only point is listed, so the storage wakes with its slot in place.
  object->SetActive(false);
  auto* storage = object->AddComponent<DynamicMachineGoodsStorage>();
  storage->storagePoints.push_back(engine::Ref<engine::Transform>(Point("p", {0, 0, 0})));
  object->SetActive(true);
  int added = 0;
  storage->OnGoodWasAdded.Add([&](std::shared_ptr<GoodData>) { ++added; });
  storage->AddAndMoveGoodToStorage(NewGood({2, 3, 0}));
  // Unlike in the plain storage, the event comes within the call, since the point goes to the good
  // and there is no flight to wait for.
  EXPECT_EQ(added, 1);
  EXPECT_EQ(storage->storagePoints[0]->Position(), (engine::Vector3{2, 3, 0}));
  GoodVisualizer* extra = NewGood({1, 1, 0});
  engine::Ref<engine::SceneObject> extraObject(extra->GetSceneObject());
  storage->AddAndMoveGoodToStorage(extra);
  EXPECT_EQ(added, 1);
  // The destroy flag was not set here, yet the extra good is gone within 0.7 s.
  host.StepSeconds(0.7);
  EXPECT_FALSE(extraObject);
}

TEST_F(Storages, ATapOnTheStoragesOwnInputIsReportedAsATap) {
  auto* storage = Storage("Storage", {0, 0, 0}, 1, true);
  host.StepFrames(1);
  int taps = 0;
  storage->OnStorageWasTapped.Add([&] { ++taps; });
  Tap(storage);
  EXPECT_EQ(taps, 1);
}

}  // namespace
