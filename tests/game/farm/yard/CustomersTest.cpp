#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "YardFixture.h"
#include "support/MathExpect.h"
#include <tuple>
#include "engine/core/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/render/Camera.h"
#include "game/farm/customers/CustomerArea.h"
#include "game/farm/paths/PathManager.h"
#include "game/farm/yard/CustomerAnimal.h"
#include "game/farm/yard/FarmScreenAnimalManager.h"
#include "game/foundation/economy/CollectibleData.h"
#include "game/foundation/economy/CollectionDataManager.h"
#include "game/foundation/economy/CustomerAnimalDataManager.h"
#include "game/foundation/economy/CustomerAnimalDataStorage.h"
#include "toolkit/input/QZRaycastReceiver.h"
#include "game/foundation/economy/FarmScreenMessenger.h"
#include "game/foundation/economy/GameProgress.h"
#include "game/foundation/shell/FarmLoader.h"

namespace farm {
namespace {

constexpr double kFrame = 0.02;

// The shipped yard with its customers, and what the messenger tells about them.
class Customers : public test_support::Yard {
 protected:
  void OpenYard() {
    Open();
    ASSERT_NE(Manager(), nullptr);
    FarmScreenMessenger* messenger = FarmScreenMessenger::Instance();
    messenger->OnPayedForGoods.Add([this](int coins, PathType lane) { payments.emplace_back(coins, lane); });
    messenger->OnAnimalReceivedGood.Add([this](CustomerReactionType r) { reactions.push_back(r); });
    messenger->OnCustomerDone.Add([this](std::shared_ptr<CustomerAnimalData>) { ++done; });
  }
  static FarmScreenAnimalManager* Manager() {
    engine::SceneObject* object = engine::ObjectFinder::Find("FarmScreenAnimalManager");
    return object ? object->GetComponent<FarmScreenAnimalManager>() : nullptr;
  }
  static std::vector<CustomerAnimal*> InState(CustomerState state) {
    std::vector<CustomerAnimal*> found;
    for (const auto& customer : Manager()->animals) {
      if (customer && customer->Data()->customerState == state) found.push_back(customer.Get());
    }
    return found;
  }
  static CustomerAnimal* OnLane(PathType lane) {
    CustomerArea* area = PathManager::GetArea(lane);
    return area ? area->customerAnimal.Get() : nullptr;
  }
  // Fixes the customer's order: `ordered` goods of `good`, the first being asked for now.
  static void Order(CustomerAnimal* customer, int ordered, GoodTypes good) {
    auto& data = *customer->Data();
    data.numberOfRequestedGoods = ordered;
    data.remainingItems = ordered - 1;
    data.requestedGood = good;
    data.specialAnimal = true;
    customer->basket->SwitchVisual(ordered);
  }
  FarmStallItem* Top(GoodTypes type) const {
    const std::vector<int> draggable = Draggable(type);
    return draggable.empty() ? nullptr : Slot(type, static_cast<size_t>(draggable.back()));
  }
  // Drops the top good of the stall on the lane, as the stall item does at a drag's end.
  bool Drop(GoodTypes type, PathType lane) {
    FarmStallItem* item = Top(type);
    if (!item) return false;
    const bool taken = PathManager::GetArea(lane)->AddFarmStallItem(item);
    if (taken) Stall(type)->RemoveItem(item);
    return taken;
  }
  // Serves the customer on the lane a one-good order at once.
  void Finish(PathType lane, int ordered) {
    CustomerAnimal* customer = OnLane(lane);
    ASSERT_NE(customer, nullptr);
    Order(customer, ordered, GoodTypes::Bread);
    customer->Data()->remainingItems = 0;
    ASSERT_TRUE(Drop(GoodTypes::Bread, lane));
  }

  // What the loader does as a scene change starts from the yard, then the yard again.
  void LeaveAndComeBack() {
    FarmLoader::OnStartLoadSequence().Raise(nullptr);
    host.GetWorld().Scenes().LoadScene("FarmScreen");
    Step(2 * kFrame);
    screen = engine::ObjectFinder::Find("FarmScreen")->GetComponent<FarmScreen>();
    payments.clear();
    done = 0;
    FarmScreenMessenger* messenger = FarmScreenMessenger::Instance();
    messenger->OnPayedForGoods.Add([this](int coins, PathType lane) { payments.emplace_back(coins, lane); });
    messenger->OnCustomerDone.Add([this](std::shared_ptr<CustomerAnimalData>) { ++done; });
  }
  static CustomerAnimal* OfKind(AnimalType kind) {
    for (const auto& customer : Manager()->animals) {
      if (customer && customer->Data()->animalType == kind) return customer.Get();
    }
    return nullptr;
  }

  std::vector<std::pair<int, PathType>> payments;
  std::vector<CustomerReactionType> reactions;
  int done = 0;
};

TEST_F(Customers, EveryKindButTheTitleCharacterAndTheHippoComesAndTheyWalkInEightSecondsApart) {
  OpenYard();
  std::vector<AnimalType> kinds;
  for (const auto& customer : Manager()->animals) kinds.push_back(customer->Data()->animalType);
  EXPECT_EQ(kinds.size(), 17u);
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), AnimalType::Quazo), 0);
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), AnimalType::Hippo), 0);
  // The first walks in as the yard opens, the next one 8 s later.
  EXPECT_EQ(InState(CustomerState::WalkingIn).size(), 1u);
  Step(8.0 - 2 * kFrame);
  EXPECT_EQ(InState(CustomerState::Idle).size(), 16u);
  Step(2 * kFrame);
  EXPECT_EQ(InState(CustomerState::Idle).size(), 15u);
  Step(8.0);
  EXPECT_EQ(InState(CustomerState::Idle).size(), 14u);
  // Every lane is held: the next attempts do nothing.
  Step(16.0);
  EXPECT_EQ(InState(CustomerState::Idle).size(), 14u);
  std::vector<PathType> lanes;
  for (const auto& customer : Manager()->animals) {
    if (customer->Data()->customerState != CustomerState::Idle) lanes.push_back(customer->Data()->path);
  }
  std::sort(lanes.begin(), lanes.end());
  EXPECT_EQ(lanes, (std::vector<PathType>{PathType::Left, PathType::Center, PathType::Right}));
  EXPECT_EQ(Said("[error]"), 0);
}

TEST_F(Customers, TheHippoComesOnceEveryDecorationIsCollected) {
  for (const auto& entry : CollectionDataManager::GetCollection()->GetCollectibles()) entry->collected = true;
  OpenYard();
  EXPECT_EQ(Manager()->animals.size(), 18u);
}

// Reached through the loader, the yard spawns its customers and sends the first in only once the
// page has turned away, not while it still covers the yard.
TEST_F(Customers, TheFirstWalksInOnceThePageHasTurned) {
  ASSERT_TRUE(host.GetWorld().Boot("MapScreen"));
  Step(kFrame);
  bool turned = false;
  FarmLoader::OnLoadAnimationOutComplete().Add([&](FarmLoader*) { turned = true; });
  FarmLoader::LoadScene("FarmScreen");
  for (int frame = 0; frame < 1000 && !turned; ++frame) {
    Step(kFrame);
    if (FarmScreenAnimalManager* manager = Manager(); manager && !turned) {
      ASSERT_TRUE(manager->animals.empty()) << "spawned under the page";
    }
  }
  ASSERT_TRUE(turned);
  ASSERT_NE(Manager(), nullptr);
  EXPECT_EQ(Manager()->animals.size(), 17u);
  EXPECT_EQ(InState(CustomerState::WalkingIn).size(), 1u);
}

// A two-good order given a wrong good first, then the right one twice.
TEST_F(Customers, AWrongGoodIsRefusedAndTheRightOnesFillTheBasket) {
  Stock(GoodTypes::Bread, 3);
  Stock(GoodTypes::Jam, 3);
  OpenYard();
  Step(CustomerAnimal::moveTime + 2 * kFrame);
  const std::vector<CustomerAnimal*> asking = InState(CustomerState::Requesting);
  ASSERT_EQ(asking.size(), 1u);
  CustomerAnimal* customer = asking[0];
  const PathType lane = customer->Data()->path;
  EXPECT_EQ(OnLane(lane), customer);
  Order(customer, 2, GoodTypes::Bread);

  EXPECT_FALSE(Drop(GoodTypes::Jam, lane));
  EXPECT_EQ(customer->Data()->customerState, CustomerState::Reacting);
  EXPECT_EQ(reactions, std::vector<CustomerReactionType>{CustomerReactionType::Negative});
  EXPECT_FALSE(Drop(GoodTypes::Bread, lane)) << "no drop while reacting";
  EXPECT_EQ(reactions.size(), 1u);
  Step(1.5 + kFrame);
  EXPECT_EQ(customer->Data()->customerState, CustomerState::Requesting);
  EXPECT_EQ(customer->Data()->requestedGood, GoodTypes::Bread);

  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(Drop(GoodTypes::Bread, lane));
    EXPECT_EQ(customer->Data()->goods.size(), static_cast<size_t>(i + 1));
    EXPECT_EQ(InventoryManager::GetInventory()->GetGoodsOfType(GoodTypes::Bread).size(), static_cast<size_t>(2 - i));
    Step(1.5 + kFrame);
    EXPECT_EQ(customer->basket->displays[0]->Value(), 1 - i);
  }
  EXPECT_EQ(customer->Data()->customerState, CustomerState::Waiting);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(reactions.back(), CustomerReactionType::Positive);
  EXPECT_FALSE(Drop(GoodTypes::Bread, lane)) << "a waiting customer takes nothing";
  EXPECT_EQ(customer->basket->goods.size(), 2u);
}

class Payout : public Customers, public ::testing::WithParamInterface<bool> {};

// Three finished customers pay together and leave one lane after another; with every minigame
// open they leave without paying, 2 s sooner.
TEST_P(Payout, ThreeFinishedCustomersPayAndLeaveByLane) {
  const bool allOpen = GetParam();
  if (allOpen) GameProgress::SetUnlockedMinigames(63);
  Stock(GoodTypes::Bread, 5);
  OpenYard();
  Step(16.0 + CustomerAnimal::moveTime + kFrame);  // a customer on every lane
  const int money = GameProgress::AvailableMoney();
  const std::vector<std::pair<PathType, int>> orders = {{PathType::Right, 3}, {PathType::Left, 1}, {PathType::Center, 2}};
  std::vector<CustomerAnimal*> served;
  for (const auto& [lane, ordered] : orders) {
    served.push_back(OnLane(lane));
    Finish(lane, ordered);
  }
  EXPECT_EQ(done, 3);
  if (allOpen) {
    EXPECT_TRUE(payments.empty());
  } else {
    // All at once, in the order the customers were spawned.
    std::sort(payments.begin(), payments.end());
    EXPECT_EQ(payments, (std::vector<std::pair<int, PathType>>{{1, PathType::Left}, {2, PathType::Center}, {3, PathType::Right}}));
  }
  for (CustomerAnimal* customer : served) {
    EXPECT_EQ(customer->Data()->customerState, CustomerState::WalkingOut) << "stored as leaving once counted";
  }
  // Leaving: the left lane after 1 s (+2 s when paid), the centre after 2 s, the right after 3 s.
  const double extra = allOpen ? 0.0 : 2.0;
  std::vector<double> leftAt(3, -1.0);
  for (int frame = 1; frame <= 400; ++frame) {
    Step(kFrame);
    for (size_t i = 0; i < orders.size(); ++i) {
      if (leftAt[i] < 0 && OnLane(orders[i].first) != served[i]) leftAt[i] = frame * kFrame;
    }
  }
  for (size_t i = 0; i < orders.size(); ++i) {
    SCOPED_TRACE(static_cast<int>(orders[i].first));
    EXPECT_NEAR(leftAt[i], static_cast<double>(orders[i].first) + 1.0 + extra, 1.5 * kFrame);
  }
  EXPECT_EQ(GameProgress::AvailableMoney(), money + (allOpen ? 0 : 6));
  // Back off-screen and idle: the lanes are free again.
  Step(CustomerAnimal::moveTime);
  for (CustomerAnimal* customer : served) {
    EXPECT_EQ(customer->Data()->customerState, CustomerState::Idle);
    EXPECT_TRUE(customer->Data()->goods.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Customers, Payout, ::testing::Bool());

// Requesting customers come back where they stood with what they were given; a reacting one
// comes back new.
TEST_F(Customers, LeavingKeepsTheAskingCustomersForTheNextVisit) {
  Stock(GoodTypes::Bread, 5);
  Stock(GoodTypes::Jam, 5);
  OpenYard();
  Step(16.0 + CustomerAnimal::moveTime + kFrame);
  CustomerAnimal* left = OnLane(PathType::Left);
  CustomerAnimal* center = OnLane(PathType::Center);
  CustomerAnimal* right = OnLane(PathType::Right);
  ASSERT_TRUE(left && center && right);
  Order(left, 2, GoodTypes::Bread);
  ASSERT_TRUE(Drop(GoodTypes::Bread, PathType::Left));
  Order(right, 3, GoodTypes::Jam);
  Order(center, 1, GoodTypes::Bread);
  Step(1.5 + kFrame);
  EXPECT_FALSE(Drop(GoodTypes::Jam, PathType::Center));  // reacting as the child leaves
  const AnimalType leftKind = left->Data()->animalType, centerKind = center->Data()->animalType,
                   rightKind = right->Data()->animalType;

  LeaveAndComeBack();
  // The file holds the two asking customers as they stood.
  CustomerAnimalDataStorage::CleanUp();
  const auto stored = CustomerAnimalDataStorage::GetCustomers();
  int asking = 0;
  for (const auto& record : stored->animalData) {
    if (record->customerState == CustomerState::Requesting) ++asking;
    if (record->animalType == leftKind) {
      EXPECT_EQ(record->customerState, CustomerState::Requesting);
      EXPECT_EQ(record->goods.size(), 1u);
      EXPECT_EQ(record->numberOfRequestedGoods, 2);
    }
  }
  EXPECT_EQ(asking, 2);

  ASSERT_NE(Manager(), nullptr);
  for (const auto& [kind, lane, goods] : {std::tuple{leftKind, PathType::Left, 1u}, std::tuple{rightKind, PathType::Right, 0u}}) {
    SCOPED_TRACE(static_cast<int>(lane));
    CustomerAnimal* back = OfKind(kind);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Data()->customerState, CustomerState::Requesting);
    EXPECT_EQ(OnLane(lane), back);
    EXPECT_TRUE(engine::testing::Near(back->GetTransform()->Position(), CustomerAnimal::LaneEnd(lane, {})));
    EXPECT_EQ(back->basket->goods.size(), goods);
    Step(0.5);
    EXPECT_NEAR(back->bubble->bubbleTransform->LocalScale().x, 1.0f, 1e-3f);
  }
  CustomerAnimal* fresh = OfKind(centerKind);
  EXPECT_TRUE(fresh->Data()->goods.empty());
  EXPECT_NE(fresh->Data()->customerState, CustomerState::Reacting);
  EXPECT_EQ(Said("[error]"), 0);
}

// A scene change between the payout and the walk-outs: the paid customers are stored as leaving,
// so the next visit neither counts them nor pays for them again.
TEST_F(Customers, APaidCustomerNeverPaysTwice) {
  Stock(GoodTypes::Bread, 5);
  OpenYard();
  Step(16.0 + CustomerAnimal::moveTime + kFrame);
  for (PathType lane : {PathType::Left, PathType::Center, PathType::Right}) Finish(lane, 1);
  ASSERT_EQ(payments.size(), 3u);
  const int money = GameProgress::AvailableMoney();
  LeaveAndComeBack();
  for (const auto& record : CustomerAnimalDataManager::GetCustomers()->animalData) {
    EXPECT_NE(record->customerState, CustomerState::Waiting);
  }
  Step(30.0);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(payments.empty());
  EXPECT_LE(GameProgress::AvailableMoney(), money + 3) << "only the first payout's coins";
}

// A returning waiting customer counts as finished as soon as it is spawned.
TEST_F(Customers, AReturningWaitingCustomerCountsTowardThePayout) {
  auto record = CustomerAnimalData::Create(AnimalType::Pig);
  record->customerState = CustomerState::Waiting;
  record->path = PathType::Center;
  record->numberOfRequestedGoods = 1;
  record->remainingItems = 0;
  record->goods = {Make(GoodTypes::Bread)};
  CustomerAnimalDataManager::SetAnimal(record);
  Open();
  CustomerAnimal* pig = OfKind(AnimalType::Pig);
  ASSERT_NE(pig, nullptr);
  EXPECT_EQ(pig->Data()->customerState, CustomerState::Waiting);
  EXPECT_EQ(Manager()->numberOfCustomersServed, 1);
  EXPECT_EQ(OnLane(PathType::Center), pig);
  EXPECT_EQ(pig->basket->goods.size(), 1u);
}

// A lane the path finder finds no way along still gets its customer there and back.
TEST_F(Customers, ALaneWithoutAPathStillServes) {
  OpenYard();
  PathManager* paths = PathManager::Instance();
  paths->left = {paths->left.back()};  // one point: no path
  CustomerAnimal* customer = InState(CustomerState::Idle).front();
  customer->WalkIn(PathType::Left);
  EXPECT_EQ(customer->Data()->customerState, CustomerState::Requesting);
  EXPECT_EQ(OnLane(PathType::Left), customer);
  EXPECT_TRUE(engine::testing::Near(customer->GetTransform()->Position(), paths->left.back()->Position()));
  customer->GoBack();
  EXPECT_EQ(customer->Data()->customerState, CustomerState::Idle);
  EXPECT_TRUE(engine::testing::Near(customer->GetTransform()->Position(), Manager()->GetTransform()->Position()));
  EXPECT_FALSE(customer->GetSceneObject()->ActiveSelf());
}

// Left alone a customer falls asleep after 15 s; a tap wakes it and its good's stall hints.
TEST_F(Customers, AnUnattendedCustomerSleepsAndATapWakesIt) {
  OpenYard();
  std::vector<GoodTypes> reminders;
  FarmScreenMessenger::Instance()->OnRemindRequestedGood.Add([&](GoodTypes g) { reminders.push_back(g); });
  Step(CustomerAnimal::moveTime + kFrame);
  CustomerAnimal* customer = InState(CustomerState::Requesting).front();
  Step(CustomerAnimal::timeToFallAsleep - 3 * kFrame);
  EXPECT_FALSE(customer->IsSleeping());
  Step(3 * kFrame);
  EXPECT_TRUE(customer->IsSleeping());
  customer->animal->GetSceneObject()->GetComponent<QZCommon::QZRaycastReceiver>()->OnReceiverTouch({});
  EXPECT_FALSE(customer->IsSleeping());
  EXPECT_EQ(reminders, std::vector<GoodTypes>{customer->Data()->requestedGood});
  Step(CustomerAnimal::timeToFallAsleep - 3 * kFrame);
  EXPECT_FALSE(customer->IsSleeping());
  Step(3 * kFrame);
  EXPECT_TRUE(customer->IsSleeping());
}

// A finger drags the top bread from its stall onto the lane of a customer asking for bread, holds it
// there until the good has caught up, and lets go: the customer takes it.
TEST_F(Customers, AGoodDraggedByFingerOntoTheLaneIsTaken) {
  Stock(GoodTypes::Bread, 5);
  auto device = std::make_shared<engine::ScriptedInputDevice>();
  engine::Input::SetDevice(device);
  OpenYard();
  Step(CustomerAnimal::moveTime + 2 * kFrame);
  CustomerAnimal* customer = InState(CustomerState::Requesting).front();
  Order(customer, 2, GoodTypes::Bread);
  engine::Camera* camera = engine::Camera::Main();
  const engine::Vector3 stall = camera->WorldToScreenPoint(At("Stalls/BreadStall"));
  const engine::Vector3 area = camera->WorldToScreenPoint(PathManager::GetArea(customer->Data()->path)->GetTransform()->Position());
  // On the stall beside its goods, which hands over the top one.
  const engine::Vector2 from(stall.x + 80.0f, stall.y - 130.0f), to(area.x, area.y - 60.0f);
  device->TouchDown(0, from);
  Step(0.1);
  for (int i = 1; i <= 20; ++i) {
    device->TouchMove(0, from + (to - from) * (static_cast<float>(i) / 20.0f));
    Step(kFrame);
  }
  Step(3.0);
  device->TouchUp(0);
  Step(kFrame);
  EXPECT_EQ(customer->Data()->goods.size(), 1u);
  EXPECT_EQ(reactions, std::vector<CustomerReactionType>{CustomerReactionType::Positive});
  EXPECT_EQ(Stall(GoodTypes::Bread)->stallItems.size(), 4u);
}

// A special customer wears the costume of its good and asks for it every time; others wear none.
TEST_F(Customers, SpecialCustomersKeepOneGoodAndWearItsCostume) {
  GameProgress::SetUnlockedMinigames(63);
  OpenYard();
  int specials = 0;
  for (CustomerAnimal* customer : InState(CustomerState::Idle)) {
    customer->WalkIn(PathType::Center);
    const auto& data = *customer->Data();
    SCOPED_TRACE(static_cast<int>(data.animalType));
    const AnimalCostumeType worn = customer->animal->Visual()->GetAnimalCostumeType();
    if (!data.specialAnimal) {
      EXPECT_EQ(worn, AnimalCostumeType::None);
      continue;
    }
    ++specials;
    EXPECT_EQ(worn, CustomerAnimal::GetCostumeType(data.requestedGood));
    const GoodTypes good = data.requestedGood;
    for (int i = 0; i < 5; ++i) {
      customer->ChooseGood();
      EXPECT_EQ(customer->Data()->requestedGood, good);
    }
  }
  EXPECT_GT(specials, 0);
  EXPECT_EQ(CustomerAnimal::GetCostumeType(GoodTypes::Honey), AnimalCostumeType::Bee);
  EXPECT_EQ(CustomerAnimal::GetCostumeType(GoodTypes::Eggs), AnimalCostumeType::Chicken);
  EXPECT_EQ(CustomerAnimal::GetCostumeType(GoodTypes::Milk), AnimalCostumeType::Cow);
}

// The served count wraps at three: a fourth finished customer pays only once two more have.
TEST_F(Customers, AFourthCustomerPaysOnlyAfterTwoMore) {
  OpenYard();
  FarmScreenMessenger* messenger = FarmScreenMessenger::Instance();
  int payouts = 0;
  messenger->OnServedCustomers.Add([&] { ++payouts; });
  for (int i = 0; i < 4; ++i) messenger->CustomerDone(nullptr);
  EXPECT_EQ(payouts, 1);
  EXPECT_EQ(Manager()->numberOfCustomersServed, 1);
  messenger->CustomerDone(nullptr);
  EXPECT_EQ(payouts, 1);
  messenger->CustomerDone(nullptr);
  EXPECT_EQ(payouts, 2);
  EXPECT_EQ(Manager()->numberOfCustomersServed, 0);
}

// With no open minigame at all (a broken progress record) a customer still asks for bread.
TEST_F(Customers, WithNoOpenMinigameEveryRequestIsBread) {
  OpenYard();
  GameProgress::SetUnlockedMinigames(0);
  CustomerAnimal* customer = Manager()->animals[0].Get();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(customer->RequestGood(), GoodTypes::Bread);
}

}  // namespace
}  // namespace farm
