#pragma once
#include <memory>

#include "game/foundation/economy/CustomersData.h"

namespace farm {

// The customers waiting in the farm yard, kept in "customers.binary".
class CustomerAnimalDataManager {
 public:
  // Loads the file on first use.
  static std::shared_ptr<Storage::CustomersData> GetCustomers();
  // These three change the record in memory only.
  static std::shared_ptr<CustomerAnimalData> GetAnimalOfType(AnimalType animalType);
  static void SetAnimal(std::shared_ptr<CustomerAnimalData> data);
  static void RemoveAnimal(const std::shared_ptr<CustomerAnimalData>& data);
  // Writes the file when the record was loaded; else nothing.
  static void SaveCustomers();
  // No customers, saved.
  static void ResetData();
};

}  // namespace farm
