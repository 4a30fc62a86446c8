/*
 * Ties the generic RecordStorage to the collection type and its file name; each function only
 * forwards, so the loading, keeping and writing are done there.
 */
#include "game/foundation/economy/CollectionDataStorage.h"

#include "game/foundation/economy/RecordStorage.h"

namespace farm {

using Records = RecordStorage<Storage::CollectionData>;

std::shared_ptr<Storage::CollectionData> CollectionDataStorage::GetCollection() { return Records::Get(FileName); }
bool CollectionDataStorage::StoreCollection(std::shared_ptr<Storage::CollectionData> record) {
  return Records::Store(std::move(record), FileName);
}
// Takes a plain reference, so no ownership is passed on, unlike StoreCollection, which hands over
// a shared pointer.
bool CollectionDataStorage::StoreCollectionToFile(const Storage::CollectionData& record) {
  return Records::StoreToFile(record, FileName);
}
std::shared_ptr<Storage::CollectionData> CollectionDataStorage::LoadCollectionFromFile() {
  return Records::LoadFromFile(FileName);
}
bool CollectionDataStorage::IsLoaded() { return Records::IsLoaded(); }
void CollectionDataStorage::CleanUp() { Records::CleanUp(); }

}  // namespace farm
