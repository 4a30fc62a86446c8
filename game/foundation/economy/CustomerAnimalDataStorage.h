#pragma once
#include <memory>

#include "game/foundation/economy/CustomersData.h"

namespace farm {

// The save file "customers.binary" and its record, loaded on first use and kept for the run.
class CustomerAnimalDataStorage {
 public:
  static constexpr const char* collectionFileName = "customers";
  static constexpr const char* collectionFileExt = ".binary";
  static constexpr const char* FileName = "customers.binary";

  // The loaded record; else the file's; else a new default record, which is not written.
  static std::shared_ptr<Storage::CustomersData> GetCustomers();
  // Keeps the record as the loaded one and writes it; false (and logged) when the write failed.
  static bool StoreCustomers(std::shared_ptr<Storage::CustomersData> record);
  static bool StoreCustomersToFile(const Storage::CustomersData& record);
  static std::shared_ptr<Storage::CustomersData> LoadCustomersFromFile();
  static bool IsLoaded();
  // Forgets the loaded record.
  static void CleanUp();
};

}  // namespace farm
