/*
 * Checks how coins and unlocked minigames are kept, priced, stored and reset. Unlocked goods are
 * bits of one stored number under PROGRESS, coins are a number under MONEY, and a stamp under GIT
 * tells whether the saved data is current. GameProgress caches what it has read, so a change made
 * directly in StoredSettings shows only after a clean-up. The last tests also reset the inventory,
 * collection and customer saves, which live in stores of their own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/LogCapture.h"
#include "engine/core/Log.h"
#include "engine/platform/StoredSettings.h"
#include "engine/testing/HeadlessHost.h"
#include "game/foundation/economy/CollectionDataManager.h"
#include "game/foundation/economy/CollectionDataStorage.h"
#include "game/foundation/economy/CustomerAnimalDataManager.h"
#include "game/foundation/economy/CustomerAnimalDataStorage.h"
#include "game/foundation/economy/GameProgress.h"
#include "game/foundation/economy/InventoryManager.h"
#include "game/foundation/economy/InventoryStorage.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace farm;

namespace {

class Progress : public ::testing::Test {
 protected:
  Progress() : host(Config()) {}
  engine::WorldConfig Config() {
    engine::WorldConfig config;
    config.dataDir = dir.Path();
    return config;
  }
  // Stands above host because Config() asks it for its path while host is being constructed.
  test::TempDir dir;
  engine::HeadlessHost host;
  test::LogCapture log;
};

TEST_F(Progress, AFreshStartOpensBreadAndJamForNoCoins) {
  // 3 is bit 0 for Bread plus bit 1 for Jam. The next check shows that reading this default
  // doesn't write it to the settings.
  EXPECT_EQ(GameProgress::UnlockedMinigames(), 3);
  EXPECT_FALSE(engine::StoredSettings::HasKey("PROGRESS"));
  struct Case {
    GoodTypes type;
    bool open;
  };
  for (const Case& c : {Case{GoodTypes::Bread, true}, Case{GoodTypes::Jam, true}, Case{GoodTypes::Honey, false},
                        Case{GoodTypes::Salad, false}, Case{GoodTypes::Eggs, false}, Case{GoodTypes::Milk, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(GameProgress::IsMinigameUnlocked(c.type), c.open);
  }
  // The farm screen has no good of its own; it maps to Bread, which is open from the start.
  EXPECT_TRUE(GameProgress::IsMinigameUnlocked(MinigameTypes::FarmScreen));
  EXPECT_EQ(GameProgress::GetPriceToUnlockMinigame(), 10);
  EXPECT_EQ(GameProgress::GetMoney(), 0);
  EXPECT_FALSE(GameProgress::IsEveryMinigameUnlocked());
}

TEST_F(Progress, UnlockingEggsAndSaladSetsTheirGoodBits) {
  GameProgress::UnlockMinigame(MinigameTypes::Eggs);
  // The bit comes from the good's number, not the minigame's. Eggs is good 4, so it adds 16; Salad
  // is good 3 and adds 8, giving 3 + 16 + 8 = 27. Taken from minigame number 5, Salad would have
  // added 32.
  EXPECT_EQ(GameProgress::UnlockedMinigames(), 3 + 16);
  GameProgress::UnlockMinigame(MinigameTypes::Salad);
  EXPECT_EQ(engine::StoredSettings::GetInt("PROGRESS"), 27);
  EXPECT_TRUE(GameProgress::IsMinigameUnlocked(MinigameTypes::Salad));
  EXPECT_TRUE(GameProgress::IsMinigameUnlocked(GoodTypes::Eggs));
  EXPECT_FALSE(GameProgress::IsMinigameUnlocked(MinigameTypes::Honey));
  EXPECT_EQ(GameProgress::GetNumberOfMinigamesUnlocked(), 4);
  // The price follows the number of open minigames: 10 with two open, 20 with four, and 30 with
  // all six.
  EXPECT_EQ(GameProgress::GetPriceToUnlockMinigame(), 20);

  GameProgress::UnlockMinigame(GoodTypes::Honey);
  GameProgress::UnlockMinigame(MinigameTypes::Milk);
  EXPECT_TRUE(GameProgress::IsEveryMinigameUnlocked());
  EXPECT_EQ(GameProgress::GetPriceToUnlockMinigame(), 30);
}

TEST_F(Progress, MinigamesMapToTheirGoods) {
  struct Case {
    int minigame;
    GoodTypes good;
  };
  // Eggs and Salad swap places between the two enumerations, so a plain "minus one" would mix them
  // up. 7 and -1 are no minigames and fall back to Bread.
  for (const Case& c : {Case{0, GoodTypes::Bread}, Case{1, GoodTypes::Bread}, Case{2, GoodTypes::Jam},
                        Case{3, GoodTypes::Honey}, Case{4, GoodTypes::Eggs}, Case{5, GoodTypes::Salad},
                        Case{6, GoodTypes::Milk}, Case{7, GoodTypes::Bread}, Case{-1, GoodTypes::Bread}}) {
    SCOPED_TRACE(c.minigame);
    EXPECT_EQ(GameProgress::GetGoodType(static_cast<MinigameTypes>(c.minigame)), c.good);
  }
}

TEST_F(Progress, BitsAboveTheSixGoodsCountForNothing) {
  // The six goods use bits 0 to 5, the highest being 32. 64, 128 and bit 30 lie above them, so
  // only the two bits in 3 are counted and the price stays at 10.
  engine::StoredSettings::SetInt("PROGRESS", 3 | 64 | 128 | (1 << 30));
  EXPECT_EQ(GameProgress::GetNumberOfMinigamesUnlocked(), 2);
  EXPECT_EQ(GameProgress::GetPriceToUnlockMinigame(), 10);
}

TEST_F(Progress, CoinsAreStoredAtOnceAndMayGoBelowZero) {
  GameProgress::AddMoney(7);
  EXPECT_EQ(engine::StoredSettings::GetInt("MONEY"), 7);
  // 7 - 10 = -3: paying doesn't stop at zero, and the negative balance is stored as it is.
  GameProgress::Pay(10);
  EXPECT_EQ(GameProgress::GetMoney(), -3);
  EXPECT_EQ(engine::StoredSettings::GetInt("MONEY"), -3);
}

TEST_F(Progress, TheCacheIsReadOnceAndCleanUpForgetsIt) {
  // Written past GameProgress before its first read, so this value is the one that gets cached.
  engine::StoredSettings::SetInt("MONEY", 12);
  EXPECT_EQ(GameProgress::AvailableMoney(), 12);
  // The cached value holds until cleaned up.
  engine::StoredSettings::SetInt("MONEY", 40);
  EXPECT_EQ(GameProgress::AvailableMoney(), 12);

  GameProgress::UnlockMinigame(GoodTypes::Milk);
  GameProgress::CleanUp();
  // Both keys are looked up before the getters run, which then have to fall back to the defaults
  // of 0 coins and 3.
  EXPECT_FALSE(engine::StoredSettings::HasKey("MONEY"));
  EXPECT_FALSE(engine::StoredSettings::HasKey("PROGRESS"));
  EXPECT_EQ(GameProgress::AvailableMoney(), 0);
  EXPECT_EQ(GameProgress::UnlockedMinigames(), 3);
}

TEST_F(Progress, ANewVersionStampForgetsProgressAndReachesTheDisk) {
  EXPECT_FALSE(GameProgress::IsSavingUpToDate());
  // A stamp of 0 counts as outdated, just like a missing one.
  engine::StoredSettings::SetInt("GIT", 0);
  EXPECT_FALSE(GameProgress::IsSavingUpToDate());
  GameProgress::AddMoney(9);
  GameProgress::UnlockMinigame(GoodTypes::Salad);

  GameProgress::GenerateNewSaveData();
  EXPECT_TRUE(GameProgress::IsSavingUpToDate());
  EXPECT_EQ(GameProgress::GetMoney(), 0);
  EXPECT_EQ(GameProgress::UnlockedMinigames(), 3);
  EXPECT_EQ(log.CountContaining("GENERATED NEW VERSION CONTROL NUMBER"), 1);

  // Read from the file itself, not through StoredSettings, to show that the new stamp was written
  // out and the 9 coins are no longer in it.
  std::ifstream file(dir.Path() / "settings.json");
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("\"GIT\""), std::string::npos);
  EXPECT_EQ(text.str().find("\"MONEY\""), std::string::npos);
}

// What the intro screen does with outdated data: every save reset and written.
TEST_F(Progress, TheThreeResetsWriteFreshFiles) {
  // Each store first gets something that a reset has to remove: a jam, a collected rooster and a
  // customer.
  InventoryManager::AddGoodToInventory(std::make_shared<GoodData>(GoodTypes::Jam));
  InventoryManager::SaveInventory();
  auto entry = std::make_shared<CollectibleData>(CollectibleType::Rooster);
  entry->collected = true;
  CollectionDataManager::SetCollectibleInCollection(entry);
  CustomerAnimalDataManager::SetAnimal(std::make_shared<CustomerAnimalData>());
  CustomerAnimalDataManager::SaveCustomers();

  InventoryManager::ResetData();
  CollectionDataManager::ResetData();
  CustomerAnimalDataManager::ResetData();
  GameProgress::GenerateNewSaveData();

  // The stores are cleaned up before the checks, so that these look at what the resets saved and
  // not at objects still held in memory.
  InventoryStorage::CleanUp();
  CollectionDataStorage::CleanUp();
  CustomerAnimalDataStorage::CleanUp();
  EXPECT_TRUE(InventoryStorage::GetInventory()->GetGoodsOfType(GoodTypes::Jam).empty());
  // Index 7 is the rooster's enumeration value, the entry marked as collected above.
  EXPECT_FALSE(CollectionDataStorage::GetCollection()->listCollectibles[7]->collected);
  EXPECT_TRUE(CustomerAnimalDataStorage::GetCustomers()->animalData.empty());
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(Progress, ResetsBeforeAnyUseLoadTheFilesFirst) {
  CustomerAnimalDataManager::ResetData();
  CollectionDataManager::ResetData();
  // One message for each of the two resets, as the data folder starts without either file.
  // Afterwards both files exist.
  EXPECT_EQ(log.CountContaining("There is no file: "), 2);
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "customers.binary"));
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "collection.binary"));
}

}  // namespace
