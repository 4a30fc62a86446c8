/*
 * Runs the farm yard frame by frame and checks how stock and new goods reach the stalls, how the
 * character delivers, greets and waves, and what is kept when the yard is left. Tests put goods in
 * place first, then open the yard, then advance time with Step, whose waits add up from the
 * opening. Results are read from the stall slots, from the character's fields and from logged
 * lines counted with Said. Because those counts accumulate over a test, later checks either expect
 * a running total or compare with a count taken earlier.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/SceneManager.h"
#include "game/foundation/economy/FarmScreenMessenger.h"
#include "game/foundation/economy/GameProgress.h"
#include "game/foundation/economy/InventoryStorage.h"
#include "game/foundation/shell/HomeButton.h"
#include "game/farm/paths/PathManager.h"
#include "game/farm/yard/YardFixture.h"

using namespace farm;
using farm::test_support::Yard;

namespace {

// Length of one frame in seconds. Waits stop a few frames before or after a deadline, so a check
// brackets the moment without depending on the exact frame.
constexpr float kFrame = 0.02f;

float Distance(engine::Vector3 a, engine::Vector3 b) { return (a - b).Magnitude(); }

// The yard after a minigame that made three breads while two were in stock.
class Delivery : public Yard {
 protected:
  // Both lists have to exist before Open, since the character is already walking to the bread
  // stall when Open returns.
  void SetUp() override {
    old = Stock(GoodTypes::Bread, 2);
    fresh = Fresh(GoodTypes::Bread, 3);
    Open();
  }
  // Kept in stall order: slots fill with the old goods first and the fresh ones after them, so
  // old[1] is slot 1 and fresh[0] is slot 2.
  GoodList old;
  GoodList fresh;
};

TEST_F(Delivery, OldStockShowsAfterTheClipAndTheNewGoodsArriveWithTheCharacter) {
  EXPECT_EQ(screen->GetGoodsForStall(GoodTypes::Bread), old);
  EXPECT_EQ(screen->GetStallForQuazo(), Stall(GoodTypes::Bread));
  EXPECT_TRUE(quazo->isMoving);
  EXPECT_EQ(Said("Quazo plays Walk."), 1);

  Step(clip - 2 * kFrame);
  EXPECT_TRUE(Shown(GoodTypes::Bread).empty()) << "nothing shows before the yard's clip has ended";
  // Allows the longest fill delay plus one placing delay more than there are goods: three for two
  // breads here, four for the three new ones below.
  Step(FarmStall::maxFillDelay + 3 * FarmStall::placeDelay);
  EXPECT_EQ(Shown(GoodTypes::Bread), old);
  EXPECT_EQ(sounds, (std::vector<std::string>{"ItemStacking0", "ItemStacking1"}));
  // Draggable gives slot indexes, and only the top good can be dragged: slot 1 of two, later slot
  // 4 of five.
  EXPECT_EQ(Draggable(GoodTypes::Bread), std::vector<int>{1});

  // 5.5 s after the page turned away (the yard's first frame) the character reaches the stall.
  Step(FarmScreenQuazo::walkToStallTime - clip - FarmStall::maxFillDelay - 3 * FarmStall::placeDelay - 2 * kFrame);
  // The waits so far cancel down to walkToStallTime minus four frames, 5.5 - 0.08 = 5.42 s, so the
  // character is still on its way and only the old goods show.
  EXPECT_EQ(Shown(GoodTypes::Bread).size(), 2u);
  EXPECT_TRUE(quazo->isMoving);
  Step(3 * kFrame + FarmStall::maxFillDelay + 4 * FarmStall::placeDelay);
  GoodList all = old;
  all.insert(all.end(), fresh.begin(), fresh.end());
  EXPECT_EQ(Shown(GoodTypes::Bread), all);
  EXPECT_EQ(sounds, (std::vector<std::string>{"ItemStacking0", "ItemStacking1", "ItemStacking2", "ItemStacking3",
                                              "ItemStacking4"}));
  EXPECT_EQ(Draggable(GoodTypes::Bread), std::vector<int>{4});

  Stall(GoodTypes::Bread)->RemoveItem(Slot(GoodTypes::Bread, 4));
  EXPECT_EQ(Draggable(GoodTypes::Bread), std::vector<int>{3});
  EXPECT_EQ(Stall(GoodTypes::Bread)->numberOfInitializedItems, 4);
  // Empties the stall from the top down. The board is checked before each removal, so the last
  // check is made with a single bread left.
  for (int i = 3; i >= 0; --i) {
    EXPECT_FALSE(Stall(GoodTypes::Bread)->BoardShown());
    Stall(GoodTypes::Bread)->RemoveItem(Slot(GoodTypes::Bread, static_cast<size_t>(i)));
  }
  Step(0.35);
  EXPECT_TRUE(Stall(GoodTypes::Bread)->stallItems.empty());
  EXPECT_EQ(Stall(GoodTypes::Bread)->board->GetTransform()->LocalScale(), engine::Vector3::One());
}

TEST_F(Delivery, TheWheelbarrowUnloadsAndTheCharacterWalksBackToItsPlace) {
  ASSERT_EQ(quazo->visualizers.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(quazo->visualizers[i]->GetTransform()->Parent(), quazo->goodPoints[i].Get());
    EXPECT_EQ(quazo->visualizers[i]->Data(), fresh[i]);
  }
  EXPECT_EQ(quazo->wheelBarrow->LocalScale(), engine::Vector3::One());
  EXPECT_EQ(quazo->goodsToDistribute, InventoryManager::NewGoods()) << "the list itself, not a copy";

  // One frame short of arrival: the character is almost at the stall and its load is still
  // visible.
  Step(FarmScreenQuazo::walkToStallTime - kFrame);
  EXPECT_LT(Distance(QuazoAt(), Stall(GoodTypes::Bread)->GetQuazoPosition()), 0.75f);
  EXPECT_TRUE(quazo->visualizers[0]->GetSceneObject()->ActiveSelf());
  // Now one frame past arrival plus viewShrinkTime. The goods' views must be gone while the barrow
  // is still shrinking, which takes longer.
  Step(FarmScreenQuazo::viewShrinkTime + 2 * kFrame);
  for (const auto& view : quazo->visualizers) EXPECT_FALSE(view->GetSceneObject()->ActiveSelf());
  EXPECT_GT(quazo->wheelBarrow->LocalScale().x, 0.0f);
  Step(FarmScreenQuazo::barrowShrinkTime - FarmScreenQuazo::viewShrinkTime);
  EXPECT_EQ(quazo->wheelBarrow->LocalScale(), engine::Vector3::Zero());

  // The pause at the stall, then 2 s back to its place, where it greets.
  EXPECT_EQ(Said("Quazo plays Walk."), 1);
  Step(FarmScreenQuazo::pauseAtStall - FarmScreenQuazo::barrowShrinkTime);
  EXPECT_EQ(Said("Quazo plays Walk."), 2);
  // The walk began a frame or two before this point (the yard opened in the frame before the
  // test's first step, and a tween moves in the frame it was made in).
  Step(FarmScreenQuazo::walkBackTime - 5 * kFrame);
  EXPECT_TRUE(quazo->isMoving);
  EXPECT_EQ(Said("Quazo plays Hello."), 0);
  // The waits now total exactly walkToStallTime + pauseAtStall + walkBackTime; the check before
  // this one was four frames earlier, still walking.
  Step(4 * kFrame);
  EXPECT_FALSE(quazo->isMoving);
  EXPECT_EQ(Said("Quazo plays Hello."), 1);
  EXPECT_EQ(Said("AnimalSoundPlayer plays QuazoHi."), 1);
  EXPECT_LT(Distance(QuazoAt(), At("FarmPoint")), 0.75f);
}

TEST_F(Delivery, CustomersAreGreetedOnlyWhileTheCharacterStands) {
  FarmScreenMessenger* messenger = FarmScreenMessenger::Instance();
  messenger->ArrivedAtStall(AnimalType::Bear);
  messenger->AnimalReceivedAGood(CustomerReactionType::Negative);
  Step(kFrame);
  EXPECT_EQ(Said("Quazo plays Hello."), 0) << "walking";
  EXPECT_EQ(Said("Quazo plays Happy."), 0);

  Step(FarmScreenQuazo::walkToStallTime + FarmScreenQuazo::pauseAtStall + FarmScreenQuazo::walkBackTime + 0.2f);
  ASSERT_FALSE(quazo->isMoving);
  Step(1.5);  // the greeting's own voice has ended
  // The character already greeted on returning to its place, so the next checks count from here.
  const int greetings = Said("Quazo plays Hello.");
  const int his = Said("AnimalSoundPlayer plays QuazoHi.");
  messenger->ArrivedAtStall(AnimalType::Bear);
  EXPECT_EQ(Said("Quazo plays Hello."), greetings + 1);
  EXPECT_EQ(Said("AnimalSoundPlayer plays QuazoHi."), his + 1);
  messenger->AnimalReceivedAGood(CustomerReactionType::Positive);
  EXPECT_EQ(Said("Quazo plays Happy."), 1);
  EXPECT_EQ(Said("AnimalSoundPlayer plays QuazoCheer."), 1);
  EXPECT_EQ(quazo->animal->Visual()->faceType, AnimalFaceType::Smiling);
  // The character is standing now, so it is the negative reaction itself, not the walk, that
  // leaves the count at 1.
  messenger->AnimalReceivedAGood(CustomerReactionType::Negative);
  EXPECT_EQ(Said("Quazo plays Happy."), 1);
}

TEST_F(Delivery, AnEmptyStallBeingDeliveredKeepsItsBoardHidden) {
  Step(FarmScreenQuazo::walkToStallTime - kFrame);
  // Honey has neither stock nor new goods, while bread has both.
  EXPECT_EQ(Stall(GoodTypes::Honey)->board->GetTransform()->LocalScale(), engine::Vector3::One())
      << "an empty stall with nothing on the way shows its board";
  EXPECT_FALSE(Stall(GoodTypes::Bread)->BoardShown());
}

TEST_F(Yard, AnEmptyStallWhoseGoodsAreOnTheWayKeepsItsBoardHidden) {
  Fresh(GoodTypes::Jam, 2);
  Open();
  Step(FarmScreenQuazo::walkToStallTime - kFrame);
  EXPECT_FALSE(Stall(GoodTypes::Jam)->BoardShown());
  EXPECT_TRUE(Shown(GoodTypes::Jam).empty());
  Step(2.0);
  EXPECT_EQ(Shown(GoodTypes::Jam).size(), 2u);
  EXPECT_FALSE(Stall(GoodTypes::Jam)->BoardShown());
}

TEST_F(Yard, WithoutNewGoodsTheCharacterStandsAndTheStallsShowTheWholeStock) {
  const GoodList breads = Stock(GoodTypes::Bread, 3);
  Open();
  EXPECT_EQ(screen->GetStallForQuazo(), nullptr);
  EXPECT_FALSE(screen->HasNewGoods());
  EXPECT_EQ(Said("Quazo plays Idle."), 1);
  EXPECT_FALSE(quazo->isMoving);
  // Exact equality works here because the character has not walked; after a walk the tests allow a
  // distance of 0.75.
  EXPECT_EQ(QuazoAt(), At("FarmPoint"));
  EXPECT_EQ(quazo->wheelBarrow->LocalScale(), engine::Vector3::Zero());
  Step(clip + FarmStall::maxFillDelay + 4 * FarmStall::placeDelay);
  EXPECT_EQ(Shown(GoodTypes::Bread), breads);
  EXPECT_EQ(Draggable(GoodTypes::Bread), std::vector<int>{2});
  EXPECT_EQ(QuazoAt(), At("FarmPoint"));
}

TEST_F(Yard, MoreNewGoodsThanWheelbarrowPlacesShowTheFirstAndAllReachTheStall) {
  const GoodList fresh = Fresh(GoodTypes::Bread, 4);
  Open();
  ASSERT_EQ(quazo->goodPoints.size(), 3u);
  ASSERT_EQ(quazo->visualizers.size(), 3u);
  // The fourth bread gets no view on the barrow, yet it is still delivered, as the stall's content
  // shows below.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(quazo->visualizers[i]->Data(), fresh[i]);
  Step(FarmScreenQuazo::walkToStallTime + FarmStall::maxFillDelay + 5 * FarmStall::placeDelay);
  EXPECT_EQ(Shown(GoodTypes::Bread), fresh);
}

TEST_F(Yard, AWalkWithNoPathEndsAtOnce) {
  Fresh(GoodTypes::Bread, 2);
  // Booted by hand instead of through Open, because the plane has to be removed before the first
  // frame starts the walk. For the same reason screen and quazo are looked up here.
  ASSERT_TRUE(host.GetWorld().Boot("FarmScreen"));
  // Without its plane the yard's path finder has no path anywhere.
  engine::ObjectFinder::Find("PathManager")->GetComponent<PathManager>()->aStarPlane = {};
  Step(kFrame);
  screen = engine::ObjectFinder::Find("FarmScreen")->GetComponent<FarmScreen>();
  quazo = engine::ObjectFinder::Find("Quazo")->GetComponent<FarmScreenQuazo>();
  EXPECT_EQ(QuazoAt(), Stall(GoodTypes::Bread)->GetQuazoPosition());
  Step(FarmStall::maxFillDelay + 3 * FarmStall::placeDelay);
  EXPECT_EQ(Shown(GoodTypes::Bread).size(), 2u) << "the stall was filled on the spot";
  // No walkBackTime is added: without a path the way back also ends at once, and the greeting
  // follows.
  Step(FarmScreenQuazo::pauseAtStall);
  EXPECT_EQ(QuazoAt(), At("FarmPoint"));
  EXPECT_FALSE(quazo->isMoving);
  EXPECT_EQ(Said("Quazo plays Hello."), 1);
}

// Three customers finished: the character waves after `goodbyeAfter`, the home button hints 6 s
// after the moment itself.
class ServedCustomers : public Yard {
 protected:
  // Checks one frame before and one frame after each deadline, both measured from the
  // ServedCustomers call.
  void Check(float goodbyeAfter) {
    Open();
    SendCustomersAway();  // their greetings would mix with the goodbye
    Step(3.0);  // the home button has slid in and the stalls are filled
    const int hellos = Said("Quazo plays Hello.");
    FarmScreenMessenger::Instance()->ServedCustomers();
    Step(goodbyeAfter - kFrame);
    EXPECT_EQ(Said("Quazo plays Hello."), hellos);
    Step(2 * kFrame);
    EXPECT_EQ(Said("Quazo plays Hello."), hellos + 1);
    EXPECT_EQ(Said("AnimalSoundPlayer plays QuazoHey1."), 1);
    // goodbyeAfter cancels out: (g - 0.02) + 0.04 + (6 - g - 0.04) = 5.98 s, one frame before the
    // hint, whichever goodbye delay is tested.
    Step(FarmScreen::homeButtonHintDelay - goodbyeAfter - 2 * kFrame);
    EXPECT_FALSE(HomeButton::ExistingInstance()->IsBusy());
    Step(2 * kFrame);
    EXPECT_TRUE(HomeButton::ExistingInstance()->IsBusy()) << "the hint's punch";
  }
};

TEST_F(ServedCustomers, WithMinigamesClosedTheGoodbyeComesAfterThreeSeconds) { Check(FarmScreenQuazo::goodbyeDelay); }

TEST_F(ServedCustomers, WithEveryMinigameOpenTheGoodbyeComesAfterOneSecond) {
  GameProgress::SetUnlockedMinigames(63);
  Check(FarmScreenQuazo::goodbyeDelayAllOpen);
}

TEST_F(Yard, LeavingSavesTheInventoryWithoutTheGoodsHandedOverAndForgetsTheNewGoods) {
  const GoodList old = Stock(GoodTypes::Bread, 1);
  const GoodList fresh = Fresh(GoodTypes::Bread, 2);
  Open();
  Step(FarmScreenQuazo::walkToStallTime + 2.0);
  // A customer took the top bread.
  InventoryManager::RemoveGoodFromInventory(fresh[1]);
  // Slots hold old[0], fresh[0], fresh[1], so slot 2 is the good just removed from the inventory.
  // Stall and inventory are updated separately.
  Stall(GoodTypes::Bread)->RemoveItem(Slot(GoodTypes::Bread, 2));

  host.GetWorld().Scenes().LoadScene("MapScreen");
  Step(2 * kFrame);
  EXPECT_TRUE(InventoryManager::NewGoods()->empty());
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / InventoryStorage::FileName));
  InventoryStorage::CleanUp();
  // One old and two new breads less the one taken leave two: new goods are saved as stock even
  // though the list of new ones is emptied.
  EXPECT_EQ(InventoryStorage::GetInventory()->GetGoodsOfType(GoodTypes::Bread).size(), 2u);

  // The second visit has nothing to deliver.
  log.Clear();
  host.GetWorld().Scenes().LoadScene("FarmScreen");
  Step(2 * kFrame);
  EXPECT_EQ(Said("Quazo plays Idle."), 1);
  EXPECT_EQ(Said("Quazo plays Walk."), 0);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
