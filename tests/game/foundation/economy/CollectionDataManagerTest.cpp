/*
 * Checks how collected decorations are looked up, replaced and saved. CollectionDataManager reads
 * and writes records by kind, and CollectionDataStorage holds the collection behind it, saved as a
 * file in the data directory. Each test gets its own temporary directory, so no saved state passes
 * between them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/LogCapture.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/testing/HeadlessHost.h"
#include "game/foundation/economy/CollectionDataManager.h"
#include "game/foundation/economy/CollectionDataStorage.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace farm;

namespace {

class Collection : public ::testing::Test {
 protected:
  Collection() : host(Config()) {}
  engine::WorldConfig Config() {
    engine::WorldConfig config;
    config.dataDir = dir.Path();
    return config;
  }
  // Has to stand above host: Config() reads its path while host is being initialized.
  test::TempDir dir;
  engine::HeadlessHost host;
  test::LogCapture log;
};

TEST_F(Collection, ACollectedDecorationIsSavedAtItsIndexAlone) {
  const auto scarecrow = CollectionDataManager::GetCollectible(CollectibleType::Scarecrow);
  ASSERT_NE(scarecrow, nullptr);
  EXPECT_EQ(scarecrow->GetCollectibleType(), CollectibleType::Scarecrow);
  EXPECT_FALSE(scarecrow->Collected());
  // Looking a record up must not create the file; only a change does.
  EXPECT_FALSE(engine::Files::FileExists(dir.Path() / "collection.binary"));

  // The way the spawner does it: a new record of the kind, marked and put in place.
  auto found = std::make_shared<CollectibleData>(CollectibleType::WishingWell);
  found->SetCollected(true);
  CollectionDataManager::SetCollectibleInCollection(found);
  // Compares pointers: the manager keeps the very record it was given, so later changes to found
  // would show in the collection.
  EXPECT_EQ(CollectionDataManager::GetCollectible(CollectibleType::WishingWell), found);

  // CleanUp comes first so that the checks look at what the storage fetches again, not at the
  // objects used above.
  CollectionDataStorage::CleanUp();
  const auto stored = CollectionDataStorage::GetCollection();
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const auto& entry = stored->listCollectibles[static_cast<std::size_t>(i)];
    EXPECT_EQ(static_cast<int>(entry->collectibleType), i);
    EXPECT_EQ(entry->collected, i == static_cast<int>(CollectibleType::WishingWell));
    EXPECT_FALSE(entry->exposedInFarm);
  }
}

TEST_F(Collection, EveryItemIsCollectedOnlyOnceAllEightAre) {
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    // Asked before each record is added, so the last time seven of eight are collected and the
    // answer is still no.
    EXPECT_FALSE(CollectionDataManager::WasEveryItemCollected());
    auto entry = std::make_shared<CollectibleData>(static_cast<CollectibleType>(i));
    entry->collected = true;
    // The even kinds are also marked as exposed, to show that this flag has no say in the answer.
    entry->exposedInFarm = i % 2 == 0;
    CollectionDataManager::SetCollectibleInCollection(entry);
  }
  EXPECT_TRUE(CollectionDataManager::WasEveryItemCollected());

  CollectionDataManager::ResetData();
  EXPECT_FALSE(CollectionDataManager::WasEveryItemCollected());
  // The reset has to last beyond CleanUp, not just change the collection in use.
  CollectionDataStorage::CleanUp();
  EXPECT_FALSE(CollectionDataStorage::GetCollection()->listCollectibles[0]->collected);
}

TEST_F(Collection, AKindOutsideTheEightFindsNothingAndStoresNothing) {
  // 8 and -1 lie just outside the valid range of 0 to 7, one at either end.
  EXPECT_EQ(CollectionDataManager::GetCollectible(static_cast<CollectibleType>(8)), nullptr);
  EXPECT_EQ(CollectionDataManager::GetCollectible(static_cast<CollectibleType>(-1)), nullptr);
  CollectionDataManager::SetCollectibleInCollection(std::make_shared<CollectibleData>(static_cast<CollectibleType>(9)));
  EXPECT_EQ(CollectionDataManager::GetCollection()->listCollectibles.size(), 8u);
  EXPECT_FALSE(engine::Files::FileExists(dir.Path() / "collection.binary"));
}

TEST_F(Collection, AFreshRecordIsAFarmSignWithBothFlagsOff) {
  const CollectibleData data;
  EXPECT_EQ(data.collectibleType, CollectibleType::FarmSign);
  EXPECT_FALSE(data.exposedInFarm);
  EXPECT_FALSE(data.collected);
}

}  // namespace
