#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/testing/HeadlessHost.h"
#include "game/foundation/economy/CustomerAnimalDataStorage.h"
#include "game/foundation/economy/GameProgress.h"
#include "game/foundation/economy/InventoryData.h"
#include "game/foundation/economy/InventoryStorage.h"
#include "game/lines/bakery/BreadData.h"
#include "game/lines/jam/JamData.h"
#include "game/lines/PlayerRun.h"
#include "support/TempDir.h"

// Customers served in the player from a yard stocked with 5 breads and 5 jams: no good is made or
// lost on the way, so the coins, the goods left in stock and the goods held by the customers who
// come back add up to the ten goods there were.
using namespace farm;
using farm::test_support::RunPlayer;

namespace {

// The first three orders under this seed fit the stock.
constexpr int kSeed = 3;

TEST(CustomersPlayer, ServedCustomersPayForEveryGoodTheyTook) {
  test::TempDir data;
  {
    engine::HeadlessHost host(test_support::GameWorldOn(data));
    auto inventory = std::make_shared<Storage::InventoryData>();
    for (int i = 0; i < 5; ++i) {
      inventory->AddGood(std::make_shared<BreadData>());
      inventory->AddGood(std::make_shared<JamData>());
    }
    ASSERT_TRUE(InventoryStorage::StoreInventory(inventory));
  }
  const std::string seed = std::to_string(kSeed);

  const std::string script = std::string(FARM_SOURCE_DIR) + "/assets/scripts/Customers.txt";
  int status = 0;
  const std::string output = RunPlayer("--scene FarmScreen --seed " + seed + " --seconds 180", data, script, status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
  EXPECT_NE(output.find("End state: active scene MapScreen; every script step passed"), std::string::npos) << output;

  engine::HeadlessHost host(test_support::GameWorldOn(data));
  InventoryStorage::CleanUp();
  CustomerAnimalDataStorage::CleanUp();
  const auto inventory = InventoryStorage::GetInventory();
  const size_t left =
      inventory->GetGoodsOfType(GoodTypes::Bread).size() + inventory->GetGoodsOfType(GoodTypes::Jam).size();
  size_t held = 0;
  for (const auto& record : CustomerAnimalDataStorage::GetCustomers()->animalData) {
    if (record->customerState == CustomerState::Requesting || record->customerState == CustomerState::Waiting) {
      held += record->goods.size();
    }
  }
  const int money = GameProgress::AvailableMoney();
  EXPECT_GE(money, 3);
  EXPECT_EQ(static_cast<size_t>(money) + left + held, 10u) << "coins " << money << ", in stock " << left << ", held " << held;
}

}  // namespace
