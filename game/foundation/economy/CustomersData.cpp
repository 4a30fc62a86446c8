/*
 * Holds the list of waiting customers and converts it to and from the save's root record. Lookups
 * go by animal type, and a list filled only through SetAnimal holds at most one customer of each
 * type. Null entries are skipped when searching by type and when saving.
 */
#include "game/foundation/economy/CustomersData.h"

#include <algorithm>

#include "engine/serial/nrbf/NrbfList.h"
#include "engine/serial/nrbf/NrbfMembers.h"

namespace farm::Storage {

std::shared_ptr<CustomerAnimalData> CustomersData::GetAnimalOfType(AnimalType animalType) const {
  for (const auto& data : animalData) {
    if (data && data->animalType == animalType) return data;
  }
  return nullptr;
}

void CustomersData::SetAnimal(std::shared_ptr<CustomerAnimalData> data) {
  if (!data) return;
  for (auto& present : animalData) {
    if (present && present->animalType == data->animalType) {
      present = std::move(data);
      // The loop must end here: `data` has been moved from, and the next comparison would read
      // through a null pointer.
      return;
    }
  }
  animalData.push_back(std::move(data));
}

void CustomersData::RemoveAnimal(const std::shared_ptr<CustomerAnimalData>& data) {
  // Compares pointers, not animal types, so another object for the same animal is not removed. The
  // remaining customers keep their order.
  auto it = std::find(animalData.begin(), animalData.end(), data);
  if (it != animalData.end()) animalData.erase(it);
}

engine::NrbfRecord CustomersData::ToRecord() const {
  engine::NrbfRecord root(ClassName);
  auto list = engine::NrbfList::Create(CustomerAnimalData::ClassName);
  for (const auto& data : animalData) {
    // Null entries are left out, so the stored list can be shorter than the one in memory.
    if (data) list->Add(data->ToRecord());
  }
  root.Add("animalData", engine::NrbfValue::List(std::move(list)));
  return root;
}

engine::NrbfResult<std::shared_ptr<CustomersData>> CustomersData::FromRecord(const engine::NrbfRecord& record) {
  using Result = engine::NrbfResult<std::shared_ptr<CustomersData>>;
  engine::NrbfMembers in(record);
  auto customers = std::make_shared<CustomersData>();
  customers->animalData = in.ListOf("animalData", CustomerAnimalData::FromRecord);
  if (!in.Ok()) return Result::Failure(in.Error());
  return Result::Success(std::move(customers));
}

}  // namespace farm::Storage
