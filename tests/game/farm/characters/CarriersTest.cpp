/*
 * Checks animals that carry goods from a source storage to a target storage, either along an
 * authored path or in straight lines. A trip moves through fetching, delivering and returning to
 * idle, started by a tap on the source, by an arriving good or by a direct request. The tests step
 * the clock to points within a trip and compare the state, the goods carried and the counters of
 * both storages. How much is taken depends on the carry points, the goods at hand and the room at
 * the target.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ObjectBuilder.h"
#include "engine/tween/PathAnimation.h"
#include "game/farm/FarmTypes.h"
#include "game/farm/characters/TransportAnimal.h"
#include "game/farm/characters/TransportDynamicPaths.h"
#include "game/foundation/machines/LineFixture.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "support/MathExpect.h"
#include "toolkit/sound/SoundList.h"
#include "toolkit/sound/SoundPlayer.h"

using namespace farm;
using engine::testing::Near;

namespace {

// A source storage of five slots on the left, a target of two on the right, and the scene's sound
// service with the pick-up sound.
class Carriers : public ::testing::Test, public test_support::LineWorld {
 protected:
  Carriers() {
    RegisterFarmTypes();
    // The bracket holds back waking until it ends, so the sound player finds its list, and the
    // list its sounds, already set.
    engine::BuildBracket build;
    auto* object = engine::SceneObject::Create("Sounds");
    auto* player = object->AddComponent<QZCommon::SoundPlayer>();
    auto* list = engine::SceneObject::Create("List", object->GetTransform())->AddComponent<QZCommon::SoundList>();
    list->standardAudioSource = QZCommon::AudioSourceTemplateRef("Sounds/StandardAudioSource");
    list->sounds = {QZCommon::SoundInfoRef("Sounds/FarmScreen/GenericPickUp")};
    player->soundLists = {list};
    object->AddComponent<MinigameSoundPlayer>()->soundsPlayer = player;
    source = Storage("Source", {-10, 0, 0}, 5);
    target = Storage("Target", {10, 0, 0}, 2);
  }

  // Adds goods one by one, then waits 0.6 s so that they have reached their slots. Time moves on
  // here, so a carrier that starts trips by itself may set off during the call.
  void Fill(MachineGoodsStorage* storage, int goods) {
    for (int i = 0; i < goods; ++i) {
      storage->AddAndMoveGoodToStorage(GoodsManager::GetVisualizerFromData(std::make_shared<test_support::TestBreadData>()));
    }
    host.StepSeconds(0.6);
  }

  // A carrier standing at the source whose authored path runs to the target in `seconds`.
  TransportAnimal* PathCarrier(int carryPoints, float seconds, bool automatic = false) {
    // The path, storages and carry points are all assigned before the carrier wakes at the end of
    // this function.
    engine::BuildBracket build;
    auto* object = engine::SceneObject::Create("Carrier");
    object->GetTransform()->SetPosition({-8, 0, 0});
    auto* path = object->AddComponent<engine::PathAnimation>();
    // Begins where the carrier stands, so setting off causes no jump, and its end at x = 8 is
    // where a carrier that stays is expected.
    path->waypoints = {{-8, 0, 0}, {0, 0, 2}, {8, 0, 0}};
    path->duration = seconds;
    path->easeType = engine::Ease::Linear;
    // The path must wait until the carrier has fetched its goods.
    path->autoPlay = false;
    auto* carrier = object->AddComponent<TransportAnimal>();
    carrier->fromStorage = engine::Ref<MachineGoodsStorage>(source);
    carrier->toStorage = engine::Ref<MachineGoodsStorage>(target);
    carrier->autoMoveGoods = automatic;
    for (int i = 0; i < carryPoints; ++i) {
      // The points are stacked one unit apart at heights 1, 2, 3 and so on, and as children of the
      // carrier they travel with it.
      carrier->carryPoints.emplace_back(Point("Carry " + std::to_string(i), {-8, 1.0f + i, 0}, object->GetTransform()));
    }
    return carrier;
  }

  // One entry per slot in slot order, so a test can tell which slots were emptied and not just how
  // many.
  std::vector<bool> Filled(MachineGoodsStorage* storage) const {
    std::vector<bool> filled;
    for (const auto& good : storage->goodsInStorage) filled.push_back(static_cast<bool>(good));
    return filled;
  }

  MachineGoodsStorage* source = nullptr;
  // PathCarrier reads this when it is called, so a test that wants another target has to replace
  // it first.
  MachineGoodsStorage* target = nullptr;
};

TEST_F(Carriers, APathCarrierTakesWhatTheTargetHasRoomForFromTheHighestSlots) {
  Fill(source, 5);
  TransportAnimal* carrier = PathCarrier(3, 2.0f);
  host.StepFrames(1);
  source->OnStorageWasTapped.Raise();
  EXPECT_EQ(carrier->currentState, TransportStates::FetchingGoods);
  // Three carry points and five goods, but room for only two: the smallest number decides, and
  // slots 4 and 3 are emptied.
  EXPECT_EQ(carrier->goodsCarried.size(), 2u);
  EXPECT_EQ(Filled(source), (std::vector<bool>{true, true, true, false, false}));
  host.StepSeconds(0.32);
  EXPECT_TRUE(MinigameSoundPlayer::IsSoundPlaying("GenericPickUp"));
  EXPECT_EQ(carrier->currentState, TransportStates::Delivering);
  // The 2 s path is run in each direction: the delivery has ended by 2.32 s and the return by 4.42
  // s.
  host.StepSeconds(2.0);
  EXPECT_EQ(carrier->currentState, TransportStates::Returning);
  EXPECT_TRUE(carrier->goodsCarried.empty());
  host.StepSeconds(2.1);
  EXPECT_EQ(carrier->currentState, TransportStates::Idle);
  EXPECT_TRUE(Near(carrier->GetTransform()->Position(), engine::Vector3(-8, 0, 0), 1e-3f));
  EXPECT_EQ(target->goodsCounter, 2);
  EXPECT_EQ(source->goodsCounter, 3);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(Carriers, ATapDuringATripIsServedOnReturnAndAnEmptyFetchEndsIdle) {
  // Room for five, so in this test the target never limits a trip; the single carry point does.
  target = Storage("Big target", {10, 0, 3}, 5);
  Fill(source, 2);
  TransportAnimal* carrier = PathCarrier(1, 1.0f);
  host.StepFrames(1);
  source->OnStorageWasTapped.Raise();
  host.StepSeconds(0.5);
  ASSERT_EQ(carrier->currentState, TransportStates::Delivering);
  source->OnStorageWasTapped.Raise();
  // The tap is remembered as a flag instead of starting a second trip, and the flag is cleared
  // when the queued trip begins.
  EXPECT_TRUE(carrier->hasQueuedUpWork);
  host.StepSeconds(1.0 + 1.05);
  // Back home it went again at once for the queued trip.
  EXPECT_EQ(carrier->currentState, TransportStates::FetchingGoods);
  EXPECT_FALSE(carrier->hasQueuedUpWork);
  // The second trip has already taken the last good from the source, although it has not been
  // delivered yet.
  EXPECT_EQ(source->goodsCounter, 0);
  host.StepSeconds(3.0);
  EXPECT_EQ(carrier->currentState, TransportStates::Idle);
  EXPECT_EQ(target->goodsCounter, 2);

  // A queued request whose source was emptied meanwhile takes nothing and leaves it ready.
  Fill(source, 1);
  source->OnStorageWasTapped.Raise();
  // Halfway into the trip the only good is already on the carrier, so the next tap queues a trip
  // for an empty source.
  host.StepSeconds(0.5);
  source->OnStorageWasTapped.Raise();
  host.StepSeconds(2.2);
  EXPECT_EQ(carrier->currentState, TransportStates::Idle);
  EXPECT_TRUE(carrier->goodsCarried.empty());
  // A real good and a new tap show that the empty fetch did not leave the carrier stuck.
  Fill(source, 1);
  source->OnStorageWasTapped.Raise();
  EXPECT_EQ(carrier->currentState, TransportStates::FetchingGoods);
  EXPECT_EQ(carrier->goodsCarried.size(), 1u);
}

TEST_F(Carriers, ACarrierSetToStayRemainsAtAFullTarget) {
  // Filled before the carrier exists, so these arrivals cannot start a trip and the tap can be
  // tested on its own.
  Fill(source, 3);
  TransportAnimal* carrier = PathCarrier(2, 1.0f, true);
  carrier->stayWhenStorageIsFull = true;
  host.StepFrames(1);
  source->OnStorageWasTapped.Raise();  // ignored: trips start by themselves
  EXPECT_EQ(carrier->currentState, TransportStates::Idle);
  Fill(source, 1);  // a good arriving starts the trip
  // With the 0.6 s inside Fill this is 3.6 s, more than a fetch and a 1 s path out and back need;
  // a carrier that went home would have arrived. It is instead still Delivering at the path's end,
  // though both goods are in the target.
  host.StepSeconds(3.0);
  EXPECT_EQ(target->goodsCounter, 2);
  EXPECT_EQ(carrier->currentState, TransportStates::Delivering);
  EXPECT_TRUE(Near(carrier->GetTransform()->Position(), engine::Vector3(8, 0, 0), 1e-3f));
}

TEST_F(Carriers, AStraightLineCarrierTakesTheLowestSlotOneGoodATripAtTwoUnitsASecond) {
  Fill(source, 3);
  source->RetreiveFirstGoodFromStorage();  // slot 0 empty: slot 1 is the lowest filled
  TransportDynamicPaths* carrier;
  {
    engine::BuildBracket build;
    auto* object = engine::SceneObject::Create("Runner");
    object->GetTransform()->SetPosition({-9, 0, 4});
    carrier = object->AddComponent<TransportDynamicPaths>();
    carrier->fromStorage = engine::Ref<MachineGoodsStorage>(source);
    carrier->toStorage = engine::Ref<MachineGoodsStorage>(target);
    carrier->autoMoveGoods = true;
    carrier->carryPoints.emplace_back(Point("Hand", {-9, 1, 4}, object->GetTransform()));
  }
  host.StepFrames(1);
  carrier->RequestMovingGoods();
  carrier->RequestMovingGoods();  // dropped: already on its way
  EXPECT_EQ(carrier->currentState, TransportStates::FetchingGoods);
  // Slot 1 stands at (-9, 0, 0): four units away, two seconds.
  host.StepSeconds(1.9);
  // Just before the two seconds are up nothing has been taken; at 2.05 s the good of slot 1 is
  // gone and only slot 2 remains filled.
  EXPECT_EQ(source->goodsCounter, 2);
  host.StepSeconds(0.15);
  EXPECT_EQ(source->goodsCounter, 1);
  EXPECT_EQ(Filled(source), (std::vector<bool>{false, false, true, false, false}));
  host.StepSeconds(0.3);
  EXPECT_EQ(carrier->currentState, TransportStates::Delivering);
  host.StepSeconds(2.0);
  EXPECT_EQ(carrier->currentState, TransportStates::FetchingGoods);  // the next trip at once
  EXPECT_EQ(target->goodsCounter, 1);
  // Enough for the remaining trip; with the source empty the automatic carrier then settles in
  // Idle instead of asking again.
  host.StepSeconds(10.0);
  EXPECT_EQ(target->goodsCounter, 2);
  EXPECT_EQ(source->goodsCounter, 0);
  EXPECT_EQ(carrier->currentState, TransportStates::Idle);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
