/*
 * Keeps a pool of customers and sends them into the yard one at a time. The opening spawns one for
 * each kind that may come, putting those with a saved standing state back on their lanes, and then
 * starts TryMoveAnimal, which reschedules itself for as long as the yard lives. Finished customers
 * are counted until a full round is served, which the messenger then announces. When the next load
 * begins, the standing customers are stored, and GetAnimal picks them up at a later spawn.
 */
#include "game/farm/yard/FarmScreenAnimalManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/scene/Instantiate.h"
#include "game/farm/paths/PathManager.h"
#include "game/foundation/economy/CollectionDataManager.h"
#include "game/foundation/economy/CustomerAnimalDataManager.h"
#include "game/foundation/economy/FarmScreenMessenger.h"
#include "game/foundation/shell/FarmLoader.h"
#include "game/foundation/shell/ResourceManager.h"

namespace farm {

namespace {

constexpr int kLanes = 3;

// Only customers in these two states are stored and restored. One that was idle or still walking
// starts afresh as a new customer.
bool IsStanding(const std::shared_ptr<CustomerAnimalData>& data) {
  return data && (data->customerState == CustomerState::Requesting || data->customerState == CustomerState::Waiting);
}

}  // namespace

void FarmScreenAnimalManager::Start() {
  if (FarmScreenMessenger* messenger = FarmScreenMessenger::Instance()) {
    Listen(messenger->OnCustomerDone,
           [this](std::shared_ptr<CustomerAnimalData> data) { OnCustomerDone(data); });
  }
  // The loader's events outlive the scene, so these handlers come off by token.
  if (FarmLoader::IsLoading()) {
    pageTurnedAway =
        FarmLoader::OnLoadAnimationOutComplete().Add(this, [this](FarmLoader*) { OnLoadAnimationOutComplete(); });
  } else {
    OnLoadAnimationOutComplete();
  }
  saving = FarmLoader::OnStartLoadSequence().Add(this, [this](FarmLoader*) { OnStartLoadSequence(); });
}

void FarmScreenAnimalManager::OnDestroy() {
  numberOfCustomersServed = 0;
  FarmLoader::OnLoadAnimationOutComplete().Remove(pageTurnedAway);
  FarmLoader::OnStartLoadSequence().Remove(saving);
  // TryMoveAnimal queues its own next run, so the pending one is cancelled here to end the chain.
  if (pacer) Helper::CancelInvoke(pacer);
}

void FarmScreenAnimalManager::OnLoadAnimationOutComplete() {
  FarmLoader::OnLoadAnimationOutComplete().Remove(pageTurnedAway);
  // A second pass would spawn another set of customers and start a second pacing chain.
  if (started) return;
  started = true;
  SpawnAnimals();
  TryMoveAnimal();
}

void FarmScreenAnimalManager::Initialize() {
  SpawnAnimals();
  TryMoveAnimal();
}

// True for the kinds that SpawnAnimals leaves out: Quazo in every case, and Hippo until every item
// is collected.
bool FarmScreenAnimalManager::AssertCorrectAnimalType(AnimalType kind) {
  return kind == AnimalType::Quazo || (kind == AnimalType::Hippo && !CollectionDataManager::WasEveryItemCollected());
}

void FarmScreenAnimalManager::SpawnAnimals() {
  animals.clear();
  const bool hippoComes = CollectionDataManager::WasEveryItemCollected();
  // The loop ends at LittleRaccoon, so a kind added after it in the enum would not be spawned.
  for (int k = 0; k <= static_cast<int>(AnimalType::LittleRaccoon); ++k) {
    const auto kind = static_cast<AnimalType>(k);
    if (kind == AnimalType::Quazo) continue;
    if (kind == AnimalType::Hippo && !hippoComes) continue;
    CustomerAnimal* customer = GetAnimal(kind);
    if (!customer) continue;
    animals.emplace_back(customer);
    customer->homePosition = GetTransform()->Position();
    const auto& data = customer->Data();
    if (IsStanding(data)) {
      CustomerArea* area = PathManager::GetArea(data->path);
      data->area = engine::Ref<engine::Component>(area);
      // The lane's value doubles as the index into areas. If there is no area for it, the customer
      // still takes its place on the lane.
      const auto lane = static_cast<size_t>(data->path);
      if (lane < areas.size() && areas[lane]) areas[lane]->AddAnimal(customer);
      const std::vector<engine::Vector3> path = PathManager::GetPath(data->path, false);
      // A restored customer doesn't walk in: it appears at the last point of its path, or at the
      // computed lane end when there is no path.
      customer->GetTransform()->SetPosition(path.empty() ? CustomerAnimal::LaneEnd(data->path, customer->homePosition)
                                                         : path.back());
    } else {
      customer->GetTransform()->SetPosition(GetTransform()->Position());
    }
  }
  engine::Log::Info("FarmScreenAnimalManager: " + std::to_string(animals.size()) + " customers spawned.");
}

// Every kind is cloned from the same prototype; what makes them differ is the data that GetAnimal
// passes to Initialize.
CustomerAnimal* FarmScreenAnimalManager::GetNewAnimalFromResources() {
  engine::SceneObject* prototype = ResourceManager::GetGameObject(animalPrefabName, ResourceManager::ResourceTypes::Animals);
  if (!prototype) return nullptr;
  engine::SceneObject* clone = engine::Instantiate(prototype);
  CustomerAnimal* customer = clone ? clone->GetComponent<CustomerAnimal>() : nullptr;
  if (clone && !customer) engine::Log::Error("FarmScreenAnimalManager: the customer template has no CustomerAnimal");
  return customer;
}

CustomerAnimal* FarmScreenAnimalManager::GetAnimal(AnimalType kind) {
  CustomerAnimal* customer = GetNewAnimalFromResources();
  if (!customer) return nullptr;
  std::shared_ptr<CustomerAnimalData> stored = CustomerAnimalDataManager::GetAnimalOfType(kind);
  // Stored data counts only if it describes a standing customer; null or any other state is
  // replaced by new data for this kind.
  customer->Initialize(IsStanding(stored) ? stored : CustomerAnimalData::Create(kind));
  return customer;
}

// Sends at most one idle customer in per run. A customer in any state but Idle blocks its lane, so
// one still walking does too. With Left requesting and Right waiting, only Center is left, and a
// random idle customer takes it.
void FarmScreenAnimalManager::TryMoveAnimal() {
  std::vector<PathType> freeLanes = {PathType::Left, PathType::Center, PathType::Right};
  std::vector<CustomerAnimal*> idle;
  for (const auto& ref : animals) {
    CustomerAnimal* customer = ref.Get();
    if (!customer || !customer->Data()) continue;
    if (customer->Data()->customerState == CustomerState::Idle) {
      idle.push_back(customer);
    } else {
      std::erase(freeLanes, customer->Data()->path);
    }
  }
  if (!idle.empty() && !freeLanes.empty()) {
    engine::Random& random = engine::World::Current().GetRandom();
    CustomerAnimal* customer = idle[static_cast<size_t>(random.Range(0, static_cast<int>(idle.size())))];
    const PathType lane = freeLanes[static_cast<size_t>(random.Range(0, static_cast<int>(freeLanes.size())))];
    customer->WalkIn(lane);
  }
  engine::Ref<FarmScreenAnimalManager> self(this);
  // Queued even when nobody could move, so a lane that frees up later is noticed on a following
  // run, 8 seconds apart by default.
  pacer = Helper::Invoke(this, [self] {
    if (self) self->TryMoveAnimal();
  }, timeToMoveCustomerIn);
}

void FarmScreenAnimalManager::OnCustomerDone(const std::shared_ptr<CustomerAnimalData>&) {
  ++numberOfCustomersServed;
  // A round is one customer per authored area, or kLanes without any. With three areas the first
  // two calls only count; the third resets the counter and sends the message.
  const int needed = areas.empty() ? kLanes : static_cast<int>(areas.size());
  if (numberOfCustomersServed < needed) return;
  numberOfCustomersServed = 0;
  if (FarmScreenMessenger* messenger = FarmScreenMessenger::Instance()) messenger->ServedCustomers();
}

// Runs as a load starts, while the customers still exist. The save comes after the loop, so it
// covers all the standing ones at once.
void FarmScreenAnimalManager::OnStartLoadSequence() {
  for (const auto& ref : animals) {
    CustomerAnimal* customer = ref.Get();
    if (customer && IsStanding(customer->Data())) CustomerAnimalDataManager::SetAnimal(customer->Data());
  }
  CustomerAnimalDataManager::SaveCustomers();
}

}  // namespace farm
