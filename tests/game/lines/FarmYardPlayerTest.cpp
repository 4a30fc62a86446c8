#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/loop/World.h"
#include "engine/testing/HeadlessHost.h"
#include "game/farm/FarmTypes.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/economy/InventoryData.h"
#include "game/foundation/economy/InventoryStorage.h"
#include "game/lines/LineTypes.h"
#include "game/lines/bakery/BreadData.h"
#include "support/TempDir.h"
#include "toolkit/ToolkitTypes.h"

// The farm yard played in the player on a data folder with two breads: the top bread dragged onto
// empty ground flies back, the empty salad stall is tapped, the back key leads to the map, and the
// breads are still saved.
using namespace farm;

namespace {

engine::WorldConfig InFolder(const test::TempDir& folder) {
  engine::RegisterEngineTypes();
  QZCommon::RegisterToolkitTypes();
  RegisterFoundationTypes();
  RegisterFarmTypes();
  RegisterLineTypes();
  engine::WorldConfig config;
  config.dataDir = folder.Path();
  return config;
}

std::string RunPlayer(const std::string& command, int& status) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) {
    status = -1;
    return output;
  }
  std::array<char, 4096> buffer{};
  size_t read = 0;
  while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), read);
  status = ::pclose(pipe);
  return output;
}

TEST(FarmYardPlayer, TheScriptDragsTapsAndLeavesForTheMapKeepingTheBreads) {
  test::TempDir data;
  {
    engine::HeadlessHost host(InFolder(data));
    auto inventory = std::make_shared<Storage::InventoryData>();
    inventory->AddGood(std::make_shared<BreadData>());
    inventory->AddGood(std::make_shared<BreadData>());
    ASSERT_TRUE(InventoryStorage::StoreInventory(inventory));
  }

  const std::string script = std::string(FARM_SOURCE_DIR) + "/assets/scripts/FarmYard.txt";
  int status = 0;
  const std::string output = RunPlayer(std::string("'") + FARM_PLAYER + "' run --scene FarmScreen --seconds 15 --data-dir '" +
                                     data.Path().string() + "' --script '" + script + "' 2>&1",
                                 status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
  EXPECT_EQ(output.find("[exception]"), std::string::npos) << output;
  EXPECT_NE(output.find("End state: active scene MapScreen; every script step passed"), std::string::npos) << output;

  engine::HeadlessHost host(InFolder(data));
  InventoryStorage::CleanUp();
  EXPECT_EQ(InventoryStorage::GetInventory()->GetGoodsOfType(GoodTypes::Bread).size(), 2u);
}

}  // namespace
