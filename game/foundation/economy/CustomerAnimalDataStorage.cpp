/*
 * Ties the generic RecordStorage to CustomersData and its one file name; every method forwards
 * there, so the loaded record and the file work are handled in that template.
 */
#include "game/foundation/economy/CustomerAnimalDataStorage.h"

#include "game/foundation/economy/RecordStorage.h"

namespace farm {

using Records = RecordStorage<Storage::CustomersData>;

std::shared_ptr<Storage::CustomersData> CustomerAnimalDataStorage::GetCustomers() { return Records::Get(FileName); }
bool CustomerAnimalDataStorage::StoreCustomers(std::shared_ptr<Storage::CustomersData> record) {
  return Records::Store(std::move(record), FileName);
}
bool CustomerAnimalDataStorage::StoreCustomersToFile(const Storage::CustomersData& record) {
  return Records::StoreToFile(record, FileName);
}
std::shared_ptr<Storage::CustomersData> CustomerAnimalDataStorage::LoadCustomersFromFile() {
  return Records::LoadFromFile(FileName);
}
// Neither this call nor CleanUp takes a file name: both go by the record type alone.
bool CustomerAnimalDataStorage::IsLoaded() { return Records::IsLoaded(); }
void CustomerAnimalDataStorage::CleanUp() { Records::CleanUp(); }

}  // namespace farm
