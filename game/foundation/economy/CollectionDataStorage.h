#pragma once
#include <memory>

#include "game/foundation/economy/CollectionData.h"

namespace farm {

// The save file "collection.binary" and its record, loaded on first use and kept for the run.
class CollectionDataStorage {
 public:
  static constexpr const char* collectionFileName = "collection";
  static constexpr const char* collectionFileExt = ".binary";
  static constexpr const char* FileName = "collection.binary";

  // The loaded record; else the file's; else a new default record, which is not written.
  static std::shared_ptr<Storage::CollectionData> GetCollection();
  // Keeps the record as the loaded one and writes it; false (and logged) when the write failed.
  static bool StoreCollection(std::shared_ptr<Storage::CollectionData> record);
  static bool StoreCollectionToFile(const Storage::CollectionData& record);
  static std::shared_ptr<Storage::CollectionData> LoadCollectionFromFile();
  static bool IsLoaded();
  // Forgets the loaded record.
  static void CleanUp();
};

}  // namespace farm
