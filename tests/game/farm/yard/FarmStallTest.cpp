/*
 * Tests how goods fill the stalls of the farm yard and how a stall answers taps, drags, drops and
 * reminders. Most cases share one path: goods go into stock, Open boots the yard, Fill runs it
 * until the goods stand in their slots, and then the test calls a stall or item handler directly
 * and steps frames to see the result. Stock has to come before Open where the opening fill is
 * meant to show the goods, and Fill after it, because Open measures the clip that Fill waits for.
 * The last test needs no yard and checks a plain lookup.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/farm/customers/CustomerArea.h"
#include "game/foundation/economy/FarmScreenMessenger.h"
#include "game/foundation/economy/GameProgress.h"
#include "game/foundation/economy/GoodVisualizer.h"
#include "game/foundation/shell/HomeButton.h"
#include "game/farm/yard/YardFixture.h"
#include "toolkit/input/QZDrag.h"

using namespace farm;
using farm::test_support::Yard;

namespace {

// One frame at the fixture's 50 frames a second, so Step(kFrame) runs exactly one frame. The two
// rates have to change together.
constexpr float kFrame = 0.02f;

// A drop area whose customer takes every good.
class TakingArea : public CustomerArea {
  ENGINE_TYPE(TakingArea, CustomerArea)

 public:
  // Accepting by returning true is what lets a drop count as handed over; the list keeps the items
  // in the order they were given.
  bool AddFarmStallItem(FarmStallItem* item) override {
    taken.push_back(item);
    return true;
  }
  std::vector<FarmStallItem*> taken;
};

// A hit by finger 0 seen through the main camera. The tests build it after Open, when the yard has
// been booted.
QZCommon::QZRaycastHit Touch() {
  QZCommon::QZRaycastHit hit;
  hit.touch.fingerId = 0;
  hit.camera = engine::Camera::Main();
  return hit;
}

// Past the yard's clip and every first fill.
class Stocked : public Yard {
 protected:
  // Uses the clip length that Open stores. Before Open that length is still 0, and the wait would
  // be short by the whole clip.
  void Fill() { Step(clip + FarmStall::maxFillDelay + 6 * FarmStall::placeDelay); }
};

TEST_F(Stocked, FourSlotsShowFourOfSixGoodsAndOnlyTheTopOneIsDraggable) {
  const GoodList breads = Stock(GoodTypes::Bread, 6);
  Open();
  // Takes away the last of the five slots before the fill has run, leaving indexes 0 to 3 for six
  // goods.
  Stall(GoodTypes::Bread)->stallItems.pop_back();
  Fill();
  // Shown walks the slots from index 0, so this checks the order as well: the good stocked first
  // stands in the first slot.
  EXPECT_EQ(Shown(GoodTypes::Bread), GoodList(breads.begin(), breads.begin() + 4));
  EXPECT_EQ(Stall(GoodTypes::Bread)->numberOfInitializedItems, 4);
  EXPECT_EQ(Draggable(GoodTypes::Bread), std::vector<int>{3});
  EXPECT_EQ(Stall(GoodTypes::Bread)->enabledItem.Get(), Slot(GoodTypes::Bread, 3));
  EXPECT_FALSE(Stall(GoodTypes::Bread)->BoardShown());
  // All six are still counted, the four on show included, so putting a good on a slot does not
  // take it out of the inventory.
  EXPECT_EQ(InventoryManager::GetInventory()->GetGoodsOfType(GoodTypes::Bread).size(), 6u)
      << "goods without a slot stay in stock";
}

TEST_F(Stocked, TwoFillsAtOnceGiveEveryGoodASlotOfItsOwn) {
  Open();
  // Made but not put in stock. The yard opened without goods, so whatever the stall shows later
  // comes from these two lists.
  Fill();
  FarmStall* stall = Stall(GoodTypes::Jam);
  const GoodList first = {Make(GoodTypes::Jam), Make(GoodTypes::Jam)};
  const GoodList second = {Make(GoodTypes::Jam), Make(GoodTypes::Jam), Make(GoodTypes::Jam)};
  stall->ShowStallItems(first);
  // No frame runs between the two calls, so both fills are under way together and compete for the
  // same five slots: 2 + 3 goods fit exactly.
  stall->ShowStallItems(second);
  Step(FarmStall::maxFillDelay + 4 * FarmStall::placeDelay);
  const GoodList shown = Shown(GoodTypes::Jam);
  ASSERT_EQ(shown.size(), 5u);
  // The set compares pointers and drops repeats. A good shown in two slots would still give five
  // entries above, but fewer here.
  EXPECT_EQ(std::set<std::shared_ptr<GoodData>>(shown.begin(), shown.end()).size(), 5u);
  EXPECT_EQ(stall->numberOfInitializedItems, 5);
  EXPECT_EQ(Draggable(GoodTypes::Jam), std::vector<int>{4});
}

TEST_F(Stocked, AGoodEachSlotShowsGrowsInOnItsSlot) {
  const GoodList breads = Stock(GoodTypes::Bread, 1);
  Open();
  Fill();
  FarmStallItem* item = Slot(GoodTypes::Bread, 0);
  auto* view = item->GetSceneObject()->GetComponentInChildren<GoodVisualizer>();
  ASSERT_NE(view, nullptr);
  // Compares the pointers, so the view has to hold the very good that was stocked and not an equal
  // one.
  EXPECT_EQ(view->Data(), breads[0]);
  EXPECT_EQ(view->GetTransform()->LocalPosition(), engine::Vector3::Zero());
  EXPECT_EQ(view->GetTransform()->LocalScale(), engine::Vector3::One());
  // The resting place in world space, which is where a failed drop later brings the item back to.
  EXPECT_EQ(item->initialPosition, item->GetTransform()->Position());
  EXPECT_EQ(item->farmStall.Get(), Stall(GoodTypes::Bread));
}

TEST_F(Stocked, AnOpenEmptyStallStartsItsMinigameAndTurnsItsColliderOff) {
  // Sets bits 0 and 1 and adds the salad's bit, found by shifting 1 by its enum value. If that
  // value were 3, the mask would be 3 | 8 = 11. It is set before Open so that the yard opens with
  // the salad unlocked.
  GameProgress::SetUnlockedMinigames(3 | (1 << static_cast<int>(GoodTypes::Salad)));
  Open();
  Fill();
  std::vector<MinigameTypes> started;
  FarmScreenMessenger::Instance()->OnStartMinigame.Add([&](MinigameTypes type) { started.push_back(type); });
  FarmStall* salad = Stall(GoodTypes::Salad);
  salad->OnTouch(Touch());
  EXPECT_EQ(started, std::vector<MinigameTypes>{MinigameTypes::Salad});
  EXPECT_FALSE(salad->GetComponent<engine::Collider>()->Enabled()) << "a second tap cannot reach it";
}

TEST_F(Stocked, AClosedEmptyStallMakesTheHomeButtonHint) {
  Open();
  Fill();
  Step(1.0);  // the home button has slid in
  // The button has to be idle first, or the busy state checked after the tap would not prove that
  // the tap caused it.
  ASSERT_FALSE(HomeButton::ExistingInstance()->IsBusy());
  int started = 0;
  FarmScreenMessenger::Instance()->OnStartMinigame.Add([&](MinigameTypes) { ++started; });
  Stall(GoodTypes::Salad)->OnTouch(Touch());
  EXPECT_EQ(started, 0);
  EXPECT_TRUE(HomeButton::ExistingInstance()->IsBusy());
  // Unlike the tap that starts a minigame, this one leaves the collider on, so the stall can be
  // tapped again.
  EXPECT_TRUE(Stall(GoodTypes::Salad)->GetComponent<engine::Collider>()->Enabled());
}

TEST_F(Stocked, ATapOnAStockedStallShowsTheAdvertAndDragsTheTopGood) {
  Stock(GoodTypes::Bread, 2);
  Open();
  Fill();
  Step(1.0);  // the interstitial has loaded
  // Forgets the stacking sounds of the fill, so that the exact comparison below hears nothing but
  // the tap.
  sounds.clear();
  Stall(GoodTypes::Bread)->OnTouch(Touch());
  // Sounds are noted inside Step, so without this frame the list would stay empty.
  Step(kFrame);
  EXPECT_TRUE(Slot(GoodTypes::Bread, 1)->Drag()->userDragging());
  EXPECT_FALSE(Slot(GoodTypes::Bread, 0)->Drag()->userDragging());
  EXPECT_EQ(sounds, std::vector<std::string>{"GenericPickUp"});
  EXPECT_EQ(Said("HandleInterstitialOpened"), 1);
}

TEST_F(Stocked, ADropOutsideEveryAreaFliesBackAndOnATakingCustomerHandsTheGoodOver) {
  const GoodList breads = Stock(GoodTypes::Bread, 2);
  Open();
  Fill();
  FarmStallItem* top = Slot(GoodTypes::Bread, 1);
  const engine::Vector3 home = top->initialPosition;

  // Moves the item by hand and calls the drag's end directly. With no customer area set, this is a
  // drop onto nothing.
  top->GetTransform()->SetPosition(home + engine::Vector3{0.0f, -3.0f, 0.0f});
  top->OnDragStop(top->Drag());
  EXPECT_FALSE(top->ColliderEnabled());
  // Stops one frame short of the return time, when the item must still be untouchable. The two
  // frames after it pass the end with one to spare.
  Step(FarmStallItem::returnTime - kFrame);
  EXPECT_FALSE(top->ColliderEnabled());
  Step(2 * kFrame);
  EXPECT_EQ(top->GetTransform()->Position(), home);
  EXPECT_TRUE(top->ColliderEnabled());
  EXPECT_EQ(Stall(GoodTypes::Bread)->stallItems.size(), 5u);

  auto* area = engine::SceneObject::Create("Area")->AddComponent<TakingArea>();
  // Sets the area directly instead of entering a trigger, so this case rests on the drop alone.
  top->customerArea = engine::Ref<CustomerArea>(area);
  top->OnDragStop(top->Drag());
  EXPECT_EQ(area->taken, std::vector<FarmStallItem*>{top});
  // Handing over takes the slot itself out of the list, 5 - 1 = 4, while the failed drop above
  // kept all five. The bread in slot 0 then becomes the top good and gets the collider.
  EXPECT_EQ(Stall(GoodTypes::Bread)->stallItems.size(), 4u);
  EXPECT_EQ(Draggable(GoodTypes::Bread), std::vector<int>{0});
  EXPECT_EQ(Stall(GoodTypes::Bread)->enabledItem.Get(), Slot(GoodTypes::Bread, 0));
}

TEST_F(Stocked, TheDropAreaIsTheOneTheItemLastEntered) {
  Open();
  FarmStallItem* item = Slot(GoodTypes::Bread, 0);
  auto* first = engine::SceneObject::Create("First")->AddComponent<TakingArea>();
  auto* firstCollider = first->GetSceneObject()->AddComponent<engine::BoxCollider>();
  auto* second = engine::SceneObject::Create("Second")->AddComponent<TakingArea>();
  auto* secondCollider = second->GetSceneObject()->AddComponent<engine::BoxCollider>();
  // Has a collider but no customer area, so entering it must not clear the area already
  // remembered.
  auto* plain = engine::SceneObject::Create("Plain")->AddComponent<engine::BoxCollider>();
  item->OnTriggerEnter(firstCollider);
  item->OnTriggerEnter(plain);
  EXPECT_EQ(item->customerArea.Get(), first);
  // Enters the second area before leaving the first, as an item dragged across two overlapping
  // areas would.
  item->OnTriggerEnter(secondCollider);
  item->OnTriggerExit(firstCollider);
  EXPECT_EQ(item->customerArea.Get(), second) << "leaving another area keeps this one";
  item->OnTriggerExit(secondCollider);
  EXPECT_EQ(item->customerArea.Get(), nullptr);
}

TEST_F(Stocked, AReminderMakesTheTopGoodHopOnceWithinItsHintTime) {
  Stock(GoodTypes::Jam, 2);
  Open();
  Fill();
  auto* view = Slot(GoodTypes::Jam, 1)->GetSceneObject()->GetComponentInChildren<GoodVisualizer>();
  ASSERT_NE(view, nullptr);
  FarmScreenMessenger* messenger = FarmScreenMessenger::Instance();
  messenger->RemindRequestedGood(GoodTypes::Jam);
  // One move is a single way up or down, so two moves make a full hop.
  const float move = FarmStall::hintDuration / FarmStallItem::hopMoves;
  // Sampled at the end of each move, counted from the reminder so that frame rounding adds nothing up.
  std::vector<float> heights;
  double elapsed = 0.0;
  for (int i = 1; i <= FarmStallItem::hopMoves; ++i) {
    const double end = i * static_cast<double>(move);
    Step(end - elapsed);
    // Adds the time of the whole frames that Step really ran. With a move of 0.054 s, the first
    // step runs 3 frames and elapsed becomes 0.06; the next asks for 0.108 - 0.06 = 0.048 s, runs
    // 2 frames and gives 0.10.
    elapsed += std::round((end - elapsed) / kFrame) * kFrame;
    heights.push_back(view->GetTransform()->LocalPosition().y);
    if (i == 2) messenger->RemindRequestedGood(GoodTypes::Jam);  // within the hint time: ignored
  }
  ASSERT_EQ(heights.size(), 6u);
  for (size_t i = 0; i < heights.size(); ++i) {
    SCOPED_TRACE(i);
    // Index 0 is the end of move 1, so even indexes are at the top and odd ones back on the slot.
    // The tolerance covers samples taken up to half a frame off the end of a move.
    EXPECT_NEAR(heights[i], i % 2 == 0 ? FarmStallItem::hopHeight : 0.0f, 0.03f);
  }
  Step(0.1);
  EXPECT_FLOAT_EQ(view->GetTransform()->LocalPosition().y, 0.0f) << "the second reminder brought no hop";
  // The stall takes hints again, so its stillness after the bread reminder below is due to the
  // kind of good and not to a hint still running.
  EXPECT_TRUE(Stall(GoodTypes::Jam)->canShowHint);

  // Another good's reminder leaves the jam alone.
  messenger->RemindRequestedGood(GoodTypes::Bread);
  // One move is enough, as a hop started by mistake would be near its top by now.
  Step(move);
  EXPECT_FLOAT_EQ(view->GetTransform()->LocalPosition().y, 0.0f);
}

TEST_F(Stocked, AReminderToAStallWithoutGoodsShakesItsShownBoard) {
  Open();
  Fill();
  engine::Transform* board = Stall(GoodTypes::Honey)->board->GetTransform();
  // Full scale means the board is out. It also is the value the shake must return to.
  ASSERT_EQ(board->LocalScale(), engine::Vector3::One());
  FarmScreenMessenger::Instance()->RemindRequestedGood(GoodTypes::Honey);
  bool shook = false;
  // Looks at every frame for 30 * 0.02 = 0.6 s, as a single sample could fall on a moment when the
  // scale passes through one. The shake may change x and y, but z has to stay at 1.
  for (int i = 0; i < 30; ++i) {
    Step(kFrame);
    shook = shook || board->LocalScale() != engine::Vector3::One();
    EXPECT_EQ(board->LocalScale().z, 1.0f);
  }
  EXPECT_TRUE(shook);
  Step(FarmStall::hintDuration);
  EXPECT_EQ(board->LocalScale(), engine::Vector3::One());
}

TEST(FarmStallMinigame, EachGoodLeadsToItsOwnMinigame) {
  // The last row casts the bare number 9 and expects Bread too, so the lookup has to give a
  // minigame for that value as well.
  const std::vector<std::pair<GoodTypes, MinigameTypes>> cases = {
      {GoodTypes::Bread, MinigameTypes::Bread}, {GoodTypes::Jam, MinigameTypes::Jam},
      {GoodTypes::Honey, MinigameTypes::Honey}, {GoodTypes::Salad, MinigameTypes::Salad},
      {GoodTypes::Eggs, MinigameTypes::Eggs},   {GoodTypes::Milk, MinigameTypes::Milk},
      {static_cast<GoodTypes>(9), MinigameTypes::Bread}};
  for (const auto& [good, minigame] : cases) {
    SCOPED_TRACE(static_cast<int>(good));
    EXPECT_EQ(FarmStall::MinigameOf(good), minigame);
  }
}

}  // namespace
