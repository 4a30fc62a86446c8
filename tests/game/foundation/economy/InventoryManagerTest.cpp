/*
 * Checks the inventory from adding a good to reading it back from disk. Goods go in and out
 * through InventoryManager, while InventoryStorage holds the record and its file,
 * inventory.binary, in the fixture's temporary folder. The manager also keeps a list of new goods,
 * which stays out of the save. To see what the file holds, a test calls InventoryStorage::CleanUp
 * first, so that the next GetInventory reads from disk and not from memory.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/LogCapture.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/testing/HeadlessHost.h"
#include "game/foundation/economy/InventoryManager.h"
#include "game/foundation/economy/InventoryStorage.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace farm;

namespace {

class Inventory : public ::testing::Test {
 protected:
  Inventory() : host(Config()) {}
  engine::WorldConfig Config() {
    engine::WorldConfig config;
    config.dataDir = dir.Path();
    return config;
  }
  bool FileWritten() const { return engine::Files::FileExists(dir.Path() / "inventory.binary"); }
  // Must stay declared before host: members are built in declaration order, and Config() reads
  // dir.Path() while host is being built.
  test::TempDir dir;
  engine::HeadlessHost host;
  test::LogCapture log;
};

std::shared_ptr<GoodData> Bread() { return std::make_shared<GoodData>(GoodTypes::Bread); }

TEST_F(Inventory, KeepsAtMostFivePerKindButListsEveryNewGood) {
  for (int i = 0; i < 4; ++i) InventoryManager::AddGoodToInventory(Bread());
  InventoryManager::AddGoodToInventory(std::make_shared<GoodData>(GoodTypes::Milk));
  EXPECT_EQ(InventoryManager::GetInventory()->GetGoodsOfType(GoodTypes::Bread).size(), 4u);

  const auto fifth = Bread();
  InventoryManager::AddGoodToInventory(fifth);
  EXPECT_EQ(InventoryManager::GetInventory()->GetGoodsOfType(GoodTypes::Bread).size(), 5u);
  EXPECT_EQ(InventoryManager::GetInventory()->GetGoodsOfType(GoodTypes::Bread).back(), fifth);

  const auto sixth = Bread();
  InventoryManager::AddGoodToInventory(sixth);
  EXPECT_EQ(InventoryManager::GetInventory()->GetGoodsOfType(GoodTypes::Bread).size(), 5u);
  // Seven is four breads, one milk, the fifth and the sixth bread. The sixth is turned away by the
  // full container but is still listed as new.
  ASSERT_EQ(InventoryManager::NewGoods()->size(), 7u);
  EXPECT_EQ(InventoryManager::NewGoods()->back(), sixth);
  EXPECT_EQ(InventoryManager::GetInventory()->GetGoodsOfType(GoodTypes::Milk).size(), 1u);

  // Adding writes nothing; saving does.
  EXPECT_FALSE(FileWritten());
  InventoryManager::SaveInventory();
  EXPECT_TRUE(FileWritten());
  InventoryStorage::CleanUp();
  EXPECT_EQ(InventoryStorage::GetInventory()->GetGoodsOfType(GoodTypes::Bread).size(), 5u);
}

TEST_F(Inventory, CleaningTheNewGoodsEmptiesAListACallerStillHolds) {
  InventoryManager::AddGoodToInventory(Bread());
  InventoryManager::AddGoodToInventory(Bread());
  const auto held = InventoryManager::NewGoods();
  ASSERT_EQ(held->size(), 2u);

  // Cleaning both empties the old list and puts another in its place, so a holder of the old one
  // sees neither the past goods nor the later ones.
  InventoryManager::CleanNewGoods();
  EXPECT_TRUE(held->empty());
  EXPECT_NE(InventoryManager::NewGoods(), held);
  InventoryManager::AddGoodToInventory(Bread());
  EXPECT_TRUE(held->empty());
  EXPECT_EQ(InventoryManager::NewGoods()->size(), 1u);
  // New goods are not saved.
  InventoryManager::SaveInventory();
  InventoryStorage::CleanUp();
  EXPECT_EQ(InventoryStorage::GetInventory()->GetGoodsOfType(GoodTypes::Bread).size(), 3u);
}

TEST_F(Inventory, RemovingAGoodThatIsNotThereLogsFail) {
  const auto kept = Bread();
  InventoryManager::AddGoodToInventory(kept);
  // This is a second Bread object, equal in type to the kept one. Removal goes by identity, so the
  // kept good must survive it.
  InventoryManager::RemoveGoodFromInventory(Bread());
  EXPECT_TRUE(log.Contains("FAIL"));
  EXPECT_EQ(InventoryManager::GetInventory()->GetGoodsOfType(GoodTypes::Bread).size(), 1u);
  InventoryManager::RemoveGoodFromInventory(kept);
  EXPECT_TRUE(InventoryManager::GetInventory()->GetGoodsOfType(GoodTypes::Bread).empty());
}

TEST_F(Inventory, SavingBeforeAnyUseWritesNothing) {
  InventoryManager::SaveInventory();
  EXPECT_FALSE(FileWritten());
  EXPECT_FALSE(InventoryStorage::IsLoaded());
}

TEST_F(Inventory, ResetLeavesSixEmptyContainersOnDisk) {
  for (int i = 0; i < 3; ++i) InventoryManager::AddGoodToInventory(std::make_shared<GoodData>(GoodTypes::Jam));
  InventoryManager::SaveInventory();

  InventoryManager::ResetData();
  // No save follows ResetData, so a reload that still found the three jams would show that the
  // reset had touched memory only.
  InventoryStorage::CleanUp();
  const auto loaded = InventoryStorage::GetInventory();
  ASSERT_EQ(loaded->listOfAllGoods.size(), 6u);
  for (const auto& container : loaded->listOfAllGoods) EXPECT_TRUE(container.goods.empty());
}

}  // namespace
