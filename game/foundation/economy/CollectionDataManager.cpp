/*
 * Gives access by kind to the collection held for the current world. Access goes through
 * GetCollection, which loads on first use, and the methods that change the list save it
 * afterwards. Entries are handed out as shared pointers to the live records, so editing one
 * changes the loaded collection at once but does not save it.
 */
#include "game/foundation/economy/CollectionDataManager.h"

#include <algorithm>

#include "engine/loop/World.h"
#include "game/foundation/economy/CollectionDataStorage.h"

namespace farm {

namespace {

// As a world service, the loaded collection is looked up through the current world and not held in
// a static variable.
struct CollectionState : engine::WorldService {
  std::shared_ptr<Storage::CollectionData> collection;
};

CollectionState& State() { return engine::World::Current().Service<CollectionState>(); }

}  // namespace

std::shared_ptr<Storage::CollectionData> CollectionDataManager::GetCollection() {
  LoadCollection();
  return State().collection;
}

void CollectionDataManager::LoadCollection() {
  auto& state = State();
  if (!state.collection) state.collection = CollectionDataStorage::GetCollection();
}

void CollectionDataManager::SaveCollection() {
  auto& state = State();
  if (state.collection) CollectionDataStorage::StoreCollection(state.collection);
}

std::shared_ptr<CollectibleData> CollectionDataManager::GetCollectible(CollectibleType collectibleType) {
  // The reference outlives the temporary pointer because the state also holds the collection.
  auto& list = GetCollection()->GetCollectibles();
  const int index = static_cast<int>(collectibleType);
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)];
}

void CollectionDataManager::SetCollectibleInCollection(std::shared_ptr<CollectibleData> collectible) {
  if (!collectible) return;
  auto& list = GetCollection()->GetCollectibles();
  // The index has to be read before the pointer is moved into the list.
  const int index = static_cast<int>(collectible->collectibleType);
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  list[static_cast<std::size_t>(index)] = std::move(collectible);
  SaveCollection();
}

bool CollectionDataManager::WasEveryItemCollected() {
  const auto& list = GetCollection()->GetCollectibles();
  return std::all_of(list.begin(), list.end(), [](const auto& entry) { return entry && entry->collected; });
}

void CollectionDataManager::ResetData() {
  // The same collection object is refilled, so its holders see the fresh entries, while entry
  // pointers taken earlier no longer belong to the list.
  GetCollection()->Reset();
  SaveCollection();
}

}  // namespace farm
