/*
 * Keeps one customer record per world and passes lookups and changes on to it. The first
 * GetCustomers takes the record from CustomerAnimalDataStorage and later calls return the same
 * shared object, so changes gather in memory until SaveCustomers runs.
 */
#include "game/foundation/economy/CustomerAnimalDataManager.h"

#include "engine/loop/World.h"
#include "game/foundation/economy/CustomerAnimalDataStorage.h"

namespace farm {

namespace {

struct CustomersState : engine::WorldService {
  std::shared_ptr<Storage::CustomersData> customers;
};

CustomersState& State() { return engine::World::Current().Service<CustomersState>(); }

}  // namespace

std::shared_ptr<Storage::CustomersData> CustomerAnimalDataManager::GetCustomers() {
  auto& state = State();
  if (!state.customers) state.customers = CustomerAnimalDataStorage::GetCustomers();
  return state.customers;
}

std::shared_ptr<CustomerAnimalData> CustomerAnimalDataManager::GetAnimalOfType(AnimalType animalType) {
  return GetCustomers()->GetAnimalOfType(animalType);
}

void CustomerAnimalDataManager::SetAnimal(std::shared_ptr<CustomerAnimalData> data) {
  GetCustomers()->SetAnimal(std::move(data));
}

void CustomerAnimalDataManager::RemoveAnimal(const std::shared_ptr<CustomerAnimalData>& data) {
  GetCustomers()->RemoveAnimal(data);
}

void CustomerAnimalDataManager::SaveCustomers() {
  // Reads the state directly, because GetCustomers would load a record merely to write it back.
  auto& state = State();
  if (state.customers) CustomerAnimalDataStorage::StoreCustomers(state.customers);
}

void CustomerAnimalDataManager::ResetData() {
  // GetCustomers also makes sure a record is held; without one SaveCustomers would skip the write
  // and the old file would stay.
  GetCustomers()->Reset();
  SaveCustomers();
}

}  // namespace farm
