#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/testing/HeadlessHost.h"
#include "game/foundation/economy/InventoryData.h"
#include "game/foundation/economy/InventoryStorage.h"
#include "game/lines/bakery/BreadData.h"
#include "game/lines/PlayerRun.h"
#include "support/TempDir.h"

// The farm yard played in the player on a data folder with two breads: the top bread dragged onto
// empty ground flies back, the empty salad stall is tapped, the back key leads to the map, and the
// breads are still saved.
using namespace farm;
using farm::test_support::RunPlayer;

namespace {

TEST(FarmYardPlayer, TheScriptDragsTapsAndLeavesForTheMapKeepingTheBreads) {
  test::TempDir data;
  {
    engine::HeadlessHost host(test_support::GameWorldOn(data));
    auto inventory = std::make_shared<Storage::InventoryData>();
    inventory->AddGood(std::make_shared<BreadData>());
    inventory->AddGood(std::make_shared<BreadData>());
    ASSERT_TRUE(InventoryStorage::StoreInventory(inventory));
  }

  const std::string script = std::string(FARM_SOURCE_DIR) + "/assets/scripts/FarmYard.txt";
  int status = 0;
  const std::string output = RunPlayer("--scene FarmScreen --seconds 15", data, script, status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
  EXPECT_EQ(output.find("[exception]"), std::string::npos) << output;
  EXPECT_NE(output.find("End state: active scene MapScreen; every script step passed"), std::string::npos) << output;

  engine::HeadlessHost host(test_support::GameWorldOn(data));
  InventoryStorage::CleanUp();
  EXPECT_EQ(InventoryStorage::GetInventory()->GetGoodsOfType(GoodTypes::Bread).size(), 2u);
}

}  // namespace
