/*
 * Drives one yard customer through its visit: walking in, asking for goods one at a time, reacting
 * to what it is offered, waiting for the payout and walking out. The state in the shared record
 * decides which steps may run, while finished walks and delayed calls lead from one step to the
 * next. A visit begins with WalkIn and a new record, or resumes in Initialize from a stored one.
 * TakeGood and ShowReaction are separate: the first fills the basket and the record, the second
 * moves the order on.
 */
#include "game/farm/yard/CustomerAnimal.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/tween/Tweens.h"
#include "game/farm/characters/AnimalNames.h"
#include "game/farm/customers/CustomerArea.h"
#include "game/farm/paths/PathManager.h"
#include "game/farm/yard/FarmStallItem.h"
#include "game/foundation/economy/CustomerAnimalDataManager.h"
#include "game/foundation/economy/FarmScreenMessenger.h"
#include "game/foundation/economy/GameProgress.h"
#include "game/foundation/economy/GoodVisualizer.h"
#include "game/foundation/economy/GoodsManager.h"
#include "game/foundation/economy/InventoryManager.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace farm {

namespace {

// Reacting does not count as standing, so a sleep timer that runs out during a reaction has no
// effect.
bool IsStanding(const std::shared_ptr<CustomerAnimalData>& data) {
  return data && (data->customerState == CustomerState::Requesting || data->customerState == CustomerState::Waiting);
}

}  // namespace

// The switch has no default, so a value outside the listed goods ends in None.
AnimalCostumeType CustomerAnimal::GetCostumeType(GoodTypes good) {
  switch (good) {
    case GoodTypes::Bread: return AnimalCostumeType::Baker;
    case GoodTypes::Jam: return AnimalCostumeType::Berries;
    case GoodTypes::Honey: return AnimalCostumeType::Bee;
    case GoodTypes::Salad: return AnimalCostumeType::Salad;
    case GoodTypes::Eggs: return AnimalCostumeType::Chicken;
    case GoodTypes::Milk: return AnimalCostumeType::Cow;
  }
  return AnimalCostumeType::None;
}

engine::Vector3 CustomerAnimal::LaneEnd(PathType path, engine::Vector3 fallback) {
  PathManager* manager = PathManager::Instance();
  if (!manager) return fallback;
  const auto& points = path == PathType::Right ? manager->right : path == PathType::Left ? manager->left : manager->center;
  if (points.empty() || !points.back()) return fallback;
  return points.back()->Position();
}

AnimalVisual* CustomerAnimal::Visual() const { return animal ? animal->Visual() : nullptr; }

void CustomerAnimal::OnDestroy() {
  TryToStopCoroutine();
  walk.Kill();
}

// The call holds a reference and not a bare pointer, so it does nothing if the customer is gone by
// then. Its handle is not kept: TryToStopCoroutine cancels the sleep timer only, not these calls.
void CustomerAnimal::Later(float seconds, void (CustomerAnimal::*method)()) {
  engine::Ref<CustomerAnimal> self(this);
  Helper::Invoke(this, [self, method] {
    if (self) (self.Get()->*method)();
  }, seconds);
}

// For a special customer the costume follows the requested good, so that good must be chosen
// before this runs.
void CustomerAnimal::SetCostume() {
  AnimalVisual* visual = Visual();
  if (!visual || !animalData) return;
  visual->SetCostumeType(animalData->specialAnimal ? GetCostumeType(animalData->requestedGood) : AnimalCostumeType::None);
}

void CustomerAnimal::Initialize(std::shared_ptr<CustomerAnimalData> data) {
  // Initialize may run again with another record; the flag keeps the listeners from being added
  // twice, which would handle each event twice.
  if (!listening) {
    listening = true;
    if (FarmScreenMessenger* messenger = FarmScreenMessenger::Instance()) {
      Listen(messenger->OnServedCustomers, [this] { OnServedAllCustomers(); });
    }
    if (animal) {
      if (auto* receiver = animal->GetSceneObject()->GetComponent<QZCommon::QZRaycastReceiver>()) {
        Listen(receiver->OnTouch, [this](QZCommon::QZRaycastHit) { OnTouched(); });
      }
    }
  }
  // The record must not be null: its animal type is read right away.
  animalData = std::move(data);
  GetSceneObject()->SetName("Customer" + std::string(AnimalTypeName(animalData->animalType)));
  if (AnimalVisual* visual = Visual()) visual->SetAnimalType(animalData->animalType);
  SetCostume();
  if (bubble) {
    // Without a visual the order of the animal types decides: LittleBear and every type after it
    // count as children.
    const bool child = Visual() ? Visual()->IsChild() : animalData->animalType >= AnimalType::LittleBear;
    engine::Transform* parent = bubble->GetTransform();
    engine::Vector3 at = parent->LocalPosition();
    at.y = child ? bubbleOffsetChild : bubbleOffsetAdult;
    parent->SetLocalPosition(at);
  }
  // Only a customer at the stall is restored. A record stored in the middle of a walk or a
  // reaction also ends here, hidden until the next WalkIn.
  if (!IsStanding(animalData)) {
    GetSceneObject()->SetActive(false);
    return;
  }
  PlayAnimation(AnimalAnimationType::Idle);
  if (animalData->customerState == CustomerState::Waiting) {
    RestartSleep();
    // Back from an earlier visit with its goods: it counts toward the next payout again.
    if (FarmScreenMessenger* messenger = FarmScreenMessenger::Instance()) messenger->CustomerDone(animalData);
  } else {
    // Asks again for the stored good. ChooseGood would take another item off the order.
    ShowRequest();
  }
  if (!basket) return;
  basket->SwitchVisual(animalData->numberOfRequestedGoods);
  for (const auto& good : animalData->goods) {
    // Each stored good is put in place without the move and lowers the counter: an order of 3 with
    // 2 goods stored ends at 1.
    if (GoodVisualizer* view = GoodsManager::GetVisualizerFromData(good)) basket->AddItem(view->GetSceneObject(), true);
  }
}

void CustomerAnimal::WalkIn(PathType path) {
  GetSceneObject()->SetActive(true);
  // The new record keeps only the animal type of the old one, or starts as a Bear when there was
  // none.
  animalData = CustomerAnimalData::Create(animalData ? animalData->animalType : AnimalType::Bear);
  CustomerAnimalDataManager::SetAnimal(animalData);
  // A special customer picks its good once, here, and keeps it for the whole order because its
  // costume shows it. Others pick anew in ChooseGood for each item.
  if (animalData->specialAnimal) animalData->requestedGood = RequestGood();
  if (basket) basket->SwitchVisual(animalData->numberOfRequestedGoods);
  SetCostume();
  // State and path must be set before the walk: the walk picks its animation by the state, and
  // without a route it arrives within the same call.
  animalData->customerState = CustomerState::WalkingIn;
  animalData->path = path;
  MoveThroughPath(path, false);
}

GoodTypes CustomerAnimal::RequestGood() {
  std::vector<GoodTypes> open;
  for (int g = 0; g < GoodTypesCount; ++g) {
    if (GameProgress::IsMinigameUnlocked(static_cast<GoodTypes>(g))) open.push_back(static_cast<GoodTypes>(g));
  }
  // Bread is always open; an empty list only comes from a broken progress record.
  if (open.empty()) return GoodTypes::Bread;
  return open[static_cast<size_t>(engine::World::Current().GetRandom().Range(0, static_cast<int>(open.size())))];
}

// Completion leads to OnAnimalArrivedAtStall on the way in and to OnAnimalMovedBack on the way
// out. An earlier walk is stopped first, so that two tweens never move the customer at once.
void CustomerAnimal::MoveThroughPath(PathType path, bool reversed) {
  walk.Kill();
  const std::vector<engine::Vector3> points = PathManager::GetPath(path, reversed);
  if (animal) animal->SetFace(AnimalFaceType::Smiling, smileTime);
  ToggleAnimation();
  if (points.empty()) {
    // No way along the lane: the customer still gets there, so the lane keeps serving.
    Moved()->SetPosition(reversed ? homePosition : LaneEnd(path, homePosition));
    if (reversed) {
      OnAnimalMovedBack();
    } else {
      OnAnimalArrivedAtStall();
    }
    return;
  }
  // A walk in starts at the lane's first point, wherever the customer was; a walk out sets off
  // from where it stands.
  if (!reversed) Moved()->SetPosition(points.front());
  engine::Ref<CustomerAnimal> self(this);
  walk = engine::Tweens::Path(Moved(), points, moveTime, engine::PathType::Linear).OnComplete([self, reversed] {
    if (!self) return;
    if (reversed) {
      self->OnAnimalMovedBack();
    } else {
      self->OnAnimalArrivedAtStall();
    }
  });
}

// Stops the sleep timer first, so a walking customer has none running; for a standing one,
// SayHello starts it again. Other states keep their current animation.
void CustomerAnimal::ToggleAnimation() {
  TryToStopCoroutine();
  if (!animalData) return;
  switch (animalData->customerState) {
    case CustomerState::WalkingIn:
    case CustomerState::WalkingOut: PlayAnimation(AnimalAnimationType::Walk); break;
    case CustomerState::Requesting:
    case CustomerState::Waiting: SayHello(); break;
    default: break;
  }
}

void CustomerAnimal::SayHello() {
  PlayAnimation(AnimalAnimationType::Hello);
  if (animal) {
    animal->PlaySound(AnimalVoiceType::Hi);
    animal->SetFace(AnimalFaceType::Smiling, smileTime);
  }
  RestartSleep();
}

void CustomerAnimal::OnAnimalArrivedAtStall() {
  engine::Log::Info(GetSceneObject()->Name() + " arrived at the stalls.");
  // ChooseGood must come first: it sets the state to Requesting, which makes ToggleAnimation say
  // hello. The other way round, the state would still be WalkingIn and the walk animation would
  // play at the stall.
  ChooseGood();
  ToggleAnimation();
  if (FarmScreenMessenger* messenger = FarmScreenMessenger::Instance()) messenger->ArrivedAtStall(animalData->animalType);
}

void CustomerAnimal::ChooseGood() {
  // An item is taken off when it is asked for, not when it is delivered. Starting from 2, the
  // count is 1 during the first request and 0 during the second, so 0 in ShowReaction means the
  // last good was just asked for.
  --animalData->remainingItems;
  if (!animalData->specialAnimal) animalData->requestedGood = RequestGood();
  CustomerArea* area = PathManager::GetArea(animalData->path);
  animalData->area = engine::Ref<engine::Component>(area);
  if (area) area->AddAnimal(this);
  ShowRequest();
}

void CustomerAnimal::ShowRequest() {
  PlayAnimation(AnimalAnimationType::Idle);
  animalData->customerState = CustomerState::Requesting;
  if (bubble) bubble->ShowRequest(animalData->requestedGood, bubbleShowTime);
  RestartSleep();
}

// Does not compare the good with the request; GetReatction does that. An item without data still
// goes into the basket and returns true, but leaves the record and the inventory unchanged.
bool CustomerAnimal::TakeGood(FarmStallItem* item) {
  if (!item || !animalData) return false;
  const std::shared_ptr<GoodData> good = item->Data();
  if (basket) basket->AddItem(item->GetSceneObject(), false);
  if (good) {
    // Kept in the record so that Initialize can refill the basket from it.
    animalData->goods.push_back(good);
    InventoryManager::RemoveGoodFromInventory(good);
  }
  return true;
}

CustomerReactionType CustomerAnimal::GetReatction(GoodTypes type) {
  const bool right = type == animalData->requestedGood;
  if (animal) {
    animal->SetFace(right ? AnimalFaceType::Smiling : AnimalFaceType::Sad, reactionTime);
    animal->PlaySound(right ? AnimalVoiceType::Cheer : AnimalVoiceType::Negative);
  }
  return right ? CustomerReactionType::Positive : CustomerReactionType::Negative;
}

// Ends in one of three ways: a wrong good repeats the same request, a right one with items left
// leads to ChooseGood, and the last right one makes the customer wait for the payout. A wrong good
// leaves remainingItems as it is.
void CustomerAnimal::ShowReaction(GoodTypes type) {
  animalData->customerState = CustomerState::Reacting;
  if (isSleeping) {
    PlayAnimation(AnimalAnimationType::WakeUp);
    if (animal) animal->PlaySound(AnimalVoiceType::WakeUp);
    isSleeping = false;
  }
  const CustomerReactionType reaction = GetReatction(type);
  if (FarmScreenMessenger* messenger = FarmScreenMessenger::Instance()) messenger->AnimalReceivedAGood(reaction);
  if (bubble) bubble->ShowReaction(reaction, bubbleShowTime);
  // With the default bubbleShowTime of 0.5 the next step follows after 1.5 seconds.
  const float reacting = bubbleShowTime * 3.0f;
  if (reaction == CustomerReactionType::Negative) {
    Later(reacting, &CustomerAnimal::ShowRequest);
    return;
  }
  if (animalData->remainingItems > 0) {
    Later(reacting, &CustomerAnimal::ChooseGood);
    return;
  }
  TryToStopCoroutine();
  // Must be set before CustomerDone is reported: OnServedAllCustomers skips a customer that is not
  // Waiting, even if the report itself sets off the payout.
  animalData->customerState = CustomerState::Waiting;
  RestartSleep();
  if (FarmScreenMessenger* messenger = FarmScreenMessenger::Instance()) messenger->CustomerDone(animalData);
  Later(reacting, &CustomerAnimal::HideBubble);
}

void CustomerAnimal::HideBubble() {
  if (bubble) bubble->HideBubble(hideTime);
}

void CustomerAnimal::OnServedAllCustomers() {
  // The event reaches every listening customer, but only one whose order is complete takes part. A
  // repeated event is ignored too, since the state changes below.
  if (!animalData || animalData->customerState != CustomerState::Waiting) return;
  HideBubble();
  // The lane's value staggers the departures: value 0 leaves after 1 second and value 2 after 3.
  // While a minigame is still locked, the payout is reported and both wait 2 seconds longer.
  float wait = static_cast<float>(animalData->path) + 1.0f;
  if (!GameProgress::IsEveryMinigameUnlocked()) {
    if (FarmScreenMessenger* messenger = FarmScreenMessenger::Instance()) {
      messenger->PayedForGoods(animalData->numberOfRequestedGoods, animalData->path);
    }
    wait += 2.0f;
  }
  // Paid: stored from now on as leaving, so a scene change before the walk out never brings it
  // back to be paid for again.
  animalData->customerState = CustomerState::WalkingOut;
  PlayAnimation(AnimalAnimationType::Happy);
  if (animal) {
    animal->PlaySound(AnimalVoiceType::Cheer);
    animal->SetFace(AnimalFaceType::Smiling, 1.0f);
  }
  TryToStopCoroutine();
  Later(wait, &CustomerAnimal::GoBack);
}

void CustomerAnimal::GoBack() {
  // Set here as well because GoBack is public and may run without the payout before it; the walk
  // animation depends on it.
  animalData->customerState = CustomerState::WalkingOut;
  // Leaves the lane's area before the walk starts, not when it ends.
  if (CustomerArea* area = PathManager::GetArea(animalData->path)) area->RemoveAnimal(this);
  animalData->area = {};
  MoveThroughPath(animalData->path, true);
}

void CustomerAnimal::OnAnimalMovedBack() {
  // With Idle set first, ToggleAnimation only stops the sleep timer. The record's goods and the
  // basket's objects are then cleared together, so the next visit starts with an empty basket.
  animalData->customerState = CustomerState::Idle;
  ToggleAnimation();
  animalData->goods.clear();
  if (basket) basket->CleanUp();
  GetSceneObject()->SetActive(false);
}

// Cancels before starting, so at most one sleep timer is pending and the 15 seconds count from the
// latest call.
void CustomerAnimal::RestartSleep() {
  TryToStopCoroutine();
  engine::Ref<CustomerAnimal> self(this);
  sleep = Helper::Invoke(this, [self] {
    if (self) self->FallAsleep();
  }, timeToFallAsleep);
}

void CustomerAnimal::TryToStopCoroutine() {
  if (sleep) Helper::CancelInvoke(sleep);
  // Clearing the handle makes a second call without a pending timer do nothing.
  sleep = {};
}

void CustomerAnimal::FallAsleep() {
  // The state is checked when the timer runs out, as the customer may have moved on since it was
  // started.
  if (isSleeping || !IsStanding(animalData)) return;
  if (animal) animal->SetFace(AnimalFaceType::Sleeping, 0.0f);
  PlayAnimation(AnimalAnimationType::Sleep);
  isSleeping = true;
}

void CustomerAnimal::WakeUp() {
  isSleeping = false;
  RestartSleep();
}

// The sleep timer restarts even without a record; only the reminder needs one.
void CustomerAnimal::OnTouched() {
  WakeUp();
  if (!animalData) return;
  if (FarmScreenMessenger* messenger = FarmScreenMessenger::Instance()) messenger->RemindRequestedGood(animalData->requestedGood);
}

}  // namespace farm
