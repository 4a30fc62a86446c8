#pragma once
#include <memory>

#include "game/foundation/economy/CollectibleData.h"
#include "game/foundation/economy/CollectionData.h"

namespace farm {

// The saved collection of farm decorations; a decoration's entry sits at the index of its kind.
class CollectionDataManager {
 public:
  // Loads "collection.binary" on first use (or takes eight fresh entries).
  static std::shared_ptr<Storage::CollectionData> GetCollection();
  static void LoadCollection();
  // Writes the collection when it was loaded; else nothing.
  static void SaveCollection();
  // The entry of that kind; null for a kind outside the eight.
  static std::shared_ptr<CollectibleData> GetCollectible(CollectibleType collectibleType);
  // Puts the entry at its kind's index, replacing the one there, and saves.
  static void SetCollectibleInCollection(std::shared_ptr<CollectibleData> collectible);
  // True when every entry is collected (also for an empty list).
  static bool WasEveryItemCollected();
  // Eight fresh entries, saved.
  static void ResetData();
};

}  // namespace farm
