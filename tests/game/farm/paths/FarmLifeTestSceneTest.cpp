/*
 * Boots the farm-life test scene and checks that its plane blocks the nodes under the box and that
 * its walker is given a way past them. The types are registered first, then the host is built over
 * the test assets and the shipped resources, and two frames run before anything is looked up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "game/farm/FarmTypes.h"
#include "game/farm/paths/AStarPlane.h"
#include "game/farm/paths/Pathfinding.h"
#include "game/foundation/FoundationTypes.h"
#include "support/LogCapture.h"
#include "toolkit/ToolkitTypes.h"

namespace {

// The farm-life test scene (tests/assets) over the shipped resources.
engine::WorldConfig TestAssets() {
  engine::WorldConfig config;
  config.assetsDir = std::filesystem::path(FARM_SOURCE_DIR) / "tests" / "assets";
  config.resourcesOverlay = std::filesystem::path(FARM_SOURCE_DIR) / "assets" / "resources";
  return config;
}

TEST(FarmLifeTestScene, ItsPlaneIsBlockedUnderTheBoxAndItsWalkerWalksRoundIt) {
  engine::RegisterEngineTypes();
  QZCommon::RegisterToolkitTypes();
  farm::RegisterFoundationTypes();
  farm::RegisterFarmTypes();
  // Made before the host, so that errors logged while the scene boots count in the last check too.
  test::LogCapture log;
  engine::HeadlessHost host(TestAssets());
  ASSERT_TRUE(host.GetWorld().Boot("FarmLifeTest"));
  host.StepFrames(2);

  engine::SceneObject* planeObject = engine::ObjectFinder::Find("AStarPlane");
  ASSERT_NE(planeObject, nullptr);
  auto* plane = planeObject->GetComponent<farm::AStarPlane>();
  ASSERT_NE(plane, nullptr);
  std::vector<std::pair<int, int>> blocked;
  for (const Korvo::Node& node : plane->gridToUse->GetNodes()) {
    if (node.NodeType() == Korvo::NodeTypes::Blocker) blocked.emplace_back(node.X(), node.Y());
  }
  // The nodes come row by row, which is why (2,0) stands before (1,1).
  EXPECT_EQ(blocked, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {1, 1}, {2, 1}}));
  EXPECT_FALSE(engine::ObjectFinder::Find("AStarPlane/Box")->GetComponent<engine::BoxCollider>()->Enabled());

  auto* walker = engine::ObjectFinder::Find("Walker")->GetComponent<farm::Pathfinding>();
  ASSERT_EQ(walker->astarPlane.Get(), plane);
  auto points = walker->ConvertNodesToWorldPos(walker->RequestPath({0.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}));
  ASSERT_TRUE(points);
  // An empty list would pass the loop below without one point being tested.
  ASSERT_FALSE(points->empty());
  // The straight way from x 0 to x 6 at z 0 would enter this region.
  for (const engine::Vector3& p : *points) EXPECT_FALSE(p.x > 1.0f && p.x < 5.0f && p.z < 3.0f) << p.x << "," << p.z;
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
