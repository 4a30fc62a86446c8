#pragma once
#include <memory>
#include <vector>

#include "engine/serial/nrbf/NrbfRecord.h"
#include "engine/serial/nrbf/NrbfResult.h"
#include "game/foundation/economy/CollectibleData.h"

namespace farm::Storage {

// The saved collection: one entry per decoration, at the index of its CollectibleType value.
class CollectionData {
 public:
  static constexpr const char* ClassName = "Storage.CollectionData";
  static constexpr int CollectibleTypeCount = 8;

  // Eight fresh entries.
  CollectionData();

  // A new list of eight entries, none found, none installed.
  void Initialize();
  // The list itself.
  std::vector<std::shared_ptr<CollectibleData>>& GetCollectibles() { return listCollectibles; }
  void Reset();

  engine::NrbfRecord ToRecord() const;
  // Completes a file with fewer entries than decorations; the stored entries are kept.
  static engine::NrbfResult<std::shared_ptr<CollectionData>> FromRecord(const engine::NrbfRecord& record);

  std::vector<std::shared_ptr<CollectibleData>> listCollectibles;

 private:
  void Complete();
};

}  // namespace farm::Storage
