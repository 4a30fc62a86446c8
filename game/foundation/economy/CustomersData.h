#pragma once
#include <memory>
#include <vector>

#include "engine/serial/nrbf/NrbfRecord.h"
#include "engine/serial/nrbf/NrbfResult.h"
#include "game/foundation/economy/CustomerAnimalData.h"

namespace farm::Storage {

// The saved customers of the farm yard.
class CustomersData {
 public:
  static constexpr const char* ClassName = "Storage.CustomersData";

  // The first customer of that animal; null when none.
  std::shared_ptr<CustomerAnimalData> GetAnimalOfType(AnimalType animalType) const;
  // Replaces the first customer of the same animal in place, or appends.
  void SetAnimal(std::shared_ptr<CustomerAnimalData> data);
  void RemoveAnimal(const std::shared_ptr<CustomerAnimalData>& data);
  void Reset() { animalData.clear(); }

  engine::NrbfRecord ToRecord() const;
  static engine::NrbfResult<std::shared_ptr<CustomersData>> FromRecord(const engine::NrbfRecord& record);

  std::vector<std::shared_ptr<CustomerAnimalData>> animalData;
};

}  // namespace farm::Storage
