/*
 * Holds the decoration records and converts them to and from a serialised record tree. Complete
 * fills the list up to eight entries, both for a new list and after one has been read.
 * CollectionDataManager finds an entry by its position, so the entries have to stay in the order
 * of their type values.
 */
#include "game/foundation/economy/CollectionData.h"

#include "engine/serial/nrbf/NrbfList.h"
#include "engine/serial/nrbf/NrbfMembers.h"

namespace farm::Storage {

CollectionData::CollectionData() { Initialize(); }

void CollectionData::Initialize() {
  listCollectibles = {};
  Complete();
}

void CollectionData::Complete() {
  // The current size is also the kind of the next entry: a list of six gains kinds 6 and 7. A
  // longer list is left as it is.
  while (listCollectibles.size() < static_cast<std::size_t>(CollectibleTypeCount)) {
    listCollectibles.push_back(
        std::make_shared<CollectibleData>(static_cast<CollectibleType>(static_cast<int>(listCollectibles.size()))));
  }
}

void CollectionData::Reset() {
  listCollectibles.clear();
  Initialize();
}

engine::NrbfRecord CollectionData::ToRecord() const {
  engine::NrbfRecord root(ClassName);
  auto list = engine::NrbfList::Create(CollectibleData::ClassName);
  for (const auto& entry : listCollectibles) {
    if (!entry) continue;
    auto record = engine::NrbfRecord::Create(CollectibleData::ClassName);
    // FromRecord looks the members up by these same strings, so both sides have to change
    // together.
    record->Add("collectibleType", engine::NrbfValue::Enum(CollectibleData::TypeName, entry->collectibleType))
        .Add("exposedInFarm", engine::NrbfValue::Bool(entry->exposedInFarm))
        .Add("collected", engine::NrbfValue::Bool(entry->collected));
    list->Add(std::move(record));
  }
  root.Add("listCollectibles", engine::NrbfValue::List(std::move(list)));
  return root;
}

engine::NrbfResult<std::shared_ptr<CollectionData>> CollectionData::FromRecord(const engine::NrbfRecord& record) {
  using Result = engine::NrbfResult<std::shared_ptr<CollectionData>>;
  engine::NrbfMembers in(record);
  auto collection = std::make_shared<CollectionData>();
  // This assignment replaces the eight entries made by the constructor, which is why Complete has
  // to run again afterwards.
  collection->listCollectibles = in.ListOf("listCollectibles", [](const engine::NrbfRecord& item) {
    using EntryResult = engine::NrbfResult<std::shared_ptr<CollectibleData>>;
    if (item.ClassName() != CollectibleData::ClassName) return EntryResult::Failure("not a CollectibleData");
    engine::NrbfMembers c(item);
    auto entry = std::make_shared<CollectibleData>(c.Enum<CollectibleType>("collectibleType"));
    entry->exposedInFarm = c.Bool("exposedInFarm");
    entry->collected = c.Bool("collected");
    if (!c.Ok()) return EntryResult::Failure(c.Error());
    return EntryResult::Success(std::move(entry));
  });
  // A failed read returns before Complete, so it is reported as a failure and not filled up into a
  // collection.
  if (!in.Ok()) return Result::Failure(in.Error());
  collection->Complete();
  return Result::Success(std::move(collection));
}

}  // namespace farm::Storage
