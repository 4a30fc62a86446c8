/*
 * Checks path planes and their users in a headless world. A plane lays a grid out from its object
 * and child boxes block nodes in it; agents and the path manager turn world points into nodes,
 * search, and turn the result back into points. Nodes of a default plane stand 2 apart, so an
 * offset from the plane is halved, rounded with halves to even, and clamped to the grid. Planes
 * makes such planes, and Lanes adds a walled one with three lanes. Effects of a destroyed object
 * are read only after a stepped frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ObjectLifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/scene/SceneManager.h"
#include "game/farm/customers/CustomerArea.h"
#include "game/farm/paths/AStar.h"
#include "game/farm/paths/AStarPlane.h"
#include "game/farm/paths/AStarStaticCollisionManager.h"
#include "game/farm/paths/AddChickenAStarPlaneOnTheFly.h"
#include "game/farm/paths/PathManager.h"
#include "game/farm/paths/Pathfinding.h"
#include "game/farm/paths/PathsFixture.h"
#include "support/MathExpect.h"

using farm::AStarPlane;
using farm::PathManager;
using farm::PathType;
using Korvo::NodeTypes;
using test::Cell;
using test::Cells;

namespace {

class Planes : public test::PathsWorld {
 protected:
  // A plane with its two siblings; `children` are made under it before it wakes.
  AStarPlane* MakePlane(const std::string& name, engine::Vector3 position,
                        const std::function<void(engine::SceneObject&)>& children = {}) {
    // The bracket puts off waking until it goes out of scope on return. The plane thus wakes at
    // its final position with its AStar, collision manager and children in place, and the caller
    // gets it with its grid built.
    engine::BuildBracket build;
    auto* object = engine::SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    object->AddComponent<Korvo::AStar>();
    object->AddComponent<farm::AStarStaticCollisionManager>();
    auto* plane = object->AddComponent<AStarPlane>();
    if (children) children(*object);
    return plane;
  }
  static engine::SceneObject* Child(engine::SceneObject& parent, const std::string& name, engine::Vector3 position) {
    auto* child = engine::SceneObject::Create(name, parent.GetTransform());
    child->GetTransform()->SetPosition(position);
    return child;
  }
  static Cell CellOf(const Korvo::Node* node) { return {node->X(), node->Y()}; }
};

TEST_F(Planes, ADefaultPlaneHasFiveByFiveNodesTwoApartFromItsObject) {
  const engine::Vector3 origin{10.0f, 3.0f, -4.0f};
  AStarPlane* plane = MakePlane("Plane", origin);
  ASSERT_TRUE(plane->gridToUse);
  EXPECT_EQ(plane->gridToUse->sizeX, 5);
  EXPECT_EQ(plane->gridToUse->sizeY, 5);
  EXPECT_FLOAT_EQ(plane->nodeSizeX, 2.0f);
  EXPECT_FLOAT_EQ(plane->nodeSizeY, 2.0f);
  // 4 * 2 = 8 along X and Z, with the height taken from the plane's object.
  EXPECT_TRUE(engine::testing::Near(plane->GetNodeToWorldPosition(*plane->gridToUse->GetNodeFromPosition(4, 4)),
                   origin + engine::Vector3(8.0f, 0.0f, 8.0f)));

  const std::pair<engine::Vector3, Cell> mapped[] = {
      {{9.0f, 0.0f, 9.0f}, {4, 4}},     // round(4.5) = 4
      {{3.0f, 5.0f, 1.0f}, {2, 0}},     // round(1.5) = 2, round(0.5) = 0; height ignored
      {{-40.0f, 0.0f, 3.1f}, {0, 2}},   // clamped to the edge
      {{90.0f, 0.0f, -90.0f}, {4, 0}},  // and to the corner
  };
  // The offsets count from the plane's object and not from the world's origin. In the third, 3.1 /
  // 2 = 1.55 rounds to 2, and -40 / 2 = -20 is clamped to 0.
  for (const auto& [offset, cell] : mapped) {
    SCOPED_TRACE(::testing::PrintToString(cell));
    EXPECT_EQ(CellOf(plane->GetClosestNodeToWorldPosition(origin + offset)), cell);
  }
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(Planes, ChildBoxesBlockTheNodesUnderThemAndEveryChildColliderIsSwitchedOff) {
  engine::BoxCollider* box = nullptr;
  engine::SphereCollider* sphere = nullptr;
  AStarPlane* plane = MakePlane("Plane", {}, [&](engine::SceneObject& object) {
    // In nodes the box spans X 0.75 to 2.25, rounded to columns 1 and 2, and Z 0 to 1, rows 0 and
    // 1: four nodes in all.
    box = Child(object, "Box", {3.0f, 0.0f, 1.0f})->AddComponent<engine::BoxCollider>();
    box->size = {3.0f, 1.0f, 2.0f};  // X 1.5 .. 4.5, Z 0 .. 2
    // The sphere stands on node (4,4) and blocks nothing, yet it is switched off like the box.
    sphere = Child(object, "Sphere", {8.0f, 0.0f, 8.0f})->AddComponent<engine::SphereCollider>();
    Child(object, "Marker", {0.0f, 0.0f, 8.0f});
  });
  std::vector<Cell> blocked;
  for (const Korvo::Node& node : plane->gridToUse->GetNodes()) {
    if (node.NodeType() == NodeTypes::Blocker) blocked.push_back(CellOf(&node));
  }
  EXPECT_EQ(blocked, (std::vector<Cell>{{1, 0}, {2, 0}, {1, 1}, {2, 1}}));
  EXPECT_FALSE(box->Enabled());
  EXPECT_FALSE(sphere->Enabled());
  auto* manager = plane->staticCollision.Get();
  ASSERT_NE(manager, nullptr);
  // Box and sphere; Marker has no collider and so is not listed.
  EXPECT_EQ(manager->listOfStaticColliders.size(), 2u);

  // Walks go round the box.
  auto path = plane->GetPath(engine::Vector3(0.0f, 0.0f, 0.0f), engine::Vector3(8.0f, 0.0f, 0.0f));
  ASSERT_TRUE(path);
  // Rows 0 and 1 are shut at columns 1 and 2, so the way to (4,0) has to climb to row 2 and come
  // down again.
  for (const Korvo::Node* node : *path) EXPECT_EQ(node->NodeType(), NodeTypes::Normal);
  EXPECT_EQ(CellOf(path->back()), Cell(4, 0));
  // A box reaching past the grid blocks the clamped edge nodes.
  AStarPlane* wide = MakePlane("Wide", {}, [&](engine::SceneObject& object) {
    Child(object, "Wall", {20.0f, 0.0f, 4.0f})->AddComponent<engine::BoxCollider>()->size = {4.0f, 1.0f, 1.0f};
  });
  // The wall covers X 18 to 22, which is 9 to 11 in nodes and clamped to column 4. Its Z of 3.5 to
  // 4.5 is 1.75 to 2.25, row 2, so column 3 stays open.
  EXPECT_EQ(wide->gridToUse->GetNodeFromPosition(4, 2)->NodeType(), NodeTypes::Blocker);
  EXPECT_EQ(wide->gridToUse->GetNodeFromPosition(3, 2)->NodeType(), NodeTypes::Normal);
}

TEST_F(Planes, APlaneWithoutItsSiblingsSaysSoAndFindsNoPath) {
  auto* plane = engine::SceneObject::Create("Bare")->AddComponent<AStarPlane>();
  EXPECT_EQ(log.CountContaining("AStarPlane Bare: needs an AStar and an AStarStaticCollisionManager"), 1);
  EXPECT_FALSE(plane->GetPath(engine::Vector3(0.0f, 0.0f, 0.0f), engine::Vector3(4.0f, 0.0f, 0.0f)));
  // The grid is there without the siblings, so points still map to nodes.
  EXPECT_NE(plane->GetClosestNodeToWorldPosition({}), nullptr);
}

TEST_F(Planes, AnAgentWithoutAPlaneGetsNone) {
  auto* agent = engine::SceneObject::Create("Hen")->AddComponent<farm::Pathfinding>();
  EXPECT_FALSE(agent->RequestPath({}, {4.0f, 0.0f, 0.0f}));
  EXPECT_EQ(agent->ConvertWorldPosToNode({}), nullptr);
  // Even an empty list, with nothing in it to convert, gives no value while there is no plane.
  EXPECT_FALSE(agent->ConvertNodesToWorldPos(Korvo::NodeList{}));

  AStarPlane* plane = MakePlane("Plane", {1.0f, 0.0f, 1.0f});
  agent->SetNewAStarPlane(plane);
  // From a plane at (1, 0, 1) the offsets are 0 and 4, nodes (0,0) and (2,0). The last node turns
  // back into x 1 + 4 = 5.
  auto nodes = agent->RequestPath({1.0f, 0.0f, 1.0f}, {5.0f, 0.0f, 1.0f});
  EXPECT_EQ(Cells(nodes), (std::optional<std::vector<Cell>>(std::vector<Cell>{{1, 0}, {2, 0}})));
  auto points = agent->ConvertNodesToWorldPos(nodes);
  ASSERT_TRUE(points);
  ASSERT_EQ(points->size(), 2u);
  EXPECT_TRUE(engine::testing::Near((*points)[1], engine::Vector3(5.0f, 0.0f, 1.0f)));
  // A missing path passes through as missing points, so RequestPath can be handed straight to the
  // conversion.
  EXPECT_FALSE(agent->ConvertNodesToWorldPos(std::nullopt));
  // The plane going away leaves the agent without one.
  engine::Object::Destroy(plane->GetSceneObject());
  host.StepFrames(1);
  // The agent's reference now reads as none, and the request fails as it did before a plane was
  // set.
  EXPECT_FALSE(agent->RequestPath({}, {4.0f, 0.0f, 0.0f}));
}

class Lanes : public Planes {
 protected:
  void SetUp() override {
    plane = MakePlane("YardPlane", {}, [&](engine::SceneObject& object) {
      // Walls off column 4 from the rest, so a lane into it has no path.
      auto* wall = Child(object, "Wall", {6.0f, 0.0f, 4.0f})->AddComponent<engine::BoxCollider>();
      // X 5.75 to 6.25 rounds to column 3, and Z -2 to 10 is clamped to rows 0 to 4, so the whole
      // column is shut.
      wall->size = {0.5f, 1.0f, 12.0f};
    });
    auto* object = engine::SceneObject::Create("PathManager");
    for (const char* name : {"LeftArea", "CenterArea", "RightArea"}) {
      areas.push_back(engine::SceneObject::Create(name)->AddComponent<farm::CustomerArea>());
    }
    manager = object->AddComponent<PathManager>();
    manager->aStarPlane = plane;
    manager->leftArea = areas[0];
    manager->centerArea = areas[1];
    manager->rightArea = areas[2];
    // In nodes, left runs from (0,0) to (0,3). Center starts and ends on (1,1), as 2.4 / 2 and 2.6
    // / 2 both round to 1. Right ends on (4,4), behind the wall.
    manager->left = {Point(0, 0), Point(5, 5), Point(0, 6)};
    manager->center = {Point(2, 2), Point(2.4f, 2.6f)};
    manager->right = {Point(0, 0), Point(8, 8)};
  }
  engine::Ref<engine::Transform> Point(float x, float z) {
    auto* point = engine::SceneObject::Create("Waypoint");
    point->GetTransform()->SetPosition({x, 0.0f, z});
    return engine::Ref<engine::Transform>(point->GetTransform());
  }
  AStarPlane* plane = nullptr;
  PathManager* manager = nullptr;
  // Held in the order left, center, right, which is also the order of the PathType values 0, 1 and
  // 2.
  std::vector<farm::CustomerArea*> areas;
};

TEST_F(Lanes, ALaneRunsFromItsFirstWaypointToItsLastEitherWay) {
  using V = engine::Vector3;
  const std::vector<V> forward = PathManager::GetPath(PathType::Left, false);
  ASSERT_EQ(forward.size(), 3u);  // the middle waypoint plays no part
  EXPECT_TRUE(engine::testing::Near(forward[0], V(0.0f, 0.0f, 2.0f)));
  EXPECT_TRUE(engine::testing::Near(forward[2], V(0.0f, 0.0f, 6.0f)));
  // Reversed is the forward list turned round, not a search from the far end. Such a search would
  // leave out its start at z 6 and finish at z 0; this list begins at z 6 and stops at z 2.
  const std::vector<V> reversed = PathManager::GetPath(PathType::Left, true);
  ASSERT_EQ(reversed.size(), 3u);
  EXPECT_TRUE(engine::testing::Near(reversed[0], V(0.0f, 0.0f, 6.0f)));
  EXPECT_TRUE(engine::testing::Near(reversed[2], V(0.0f, 0.0f, 2.0f)));

  // Ends on one node: an empty lane, which is a path and no fault.
  EXPECT_TRUE(PathManager::GetPath(PathType::Center, false).empty());
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0);

  // Free points are searched on the same plane: the nodes are (1,0) and (2,0), so the last point
  // has x 4.
  const std::vector<V> free = PathManager::GetPath(V(0.0f, 0.0f, 0.0f), V(4.0f, 0.0f, 0.0f));
  ASSERT_EQ(free.size(), 2u);
  EXPECT_TRUE(engine::testing::Near(free[1], V(4.0f, 0.0f, 0.0f)));
}

TEST_F(Lanes, NoPathGivesAnEmptyArrayAndAWarningNamingTheLaneOrThePoints) {
  EXPECT_TRUE(PathManager::GetPath(PathType::Right, false).empty());
  EXPECT_EQ(log.CountContaining("PathManager: no path on lane Right"), 1);
  // (8, 0, 2) is node (4,1), cut off by the same wall as the end of the right lane.
  EXPECT_TRUE(PathManager::GetPath(engine::Vector3(0.0f, 0.0f, 0.0f), engine::Vector3(8.0f, 0.0f, 2.0f)).empty());
  EXPECT_EQ(log.CountContaining("PathManager: no path from (0, 0, 0) to (8, 0, 2)"), 1);
  // A lane without waypoints has no ends to search between, and its warning says so.
  manager->left.clear();
  EXPECT_TRUE(PathManager::GetPath(PathType::Left, true).empty());
  EXPECT_EQ(log.CountContaining("no path on lane Left (its waypoints are missing)"), 1);
}

TEST_F(Lanes, AreasByLaneWithTheCentreForAnyOtherValue) {
  const std::pair<int, farm::CustomerArea*> cases[] = {{0, areas[0]}, {1, areas[1]}, {2, areas[2]}, {3, areas[1]},
                                                       {-1, areas[1]}};
  for (const auto& [value, area] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(PathManager::GetArea(static_cast<PathType>(value)), area);
    EXPECT_EQ(manager->GetAreaFromType(static_cast<PathType>(value)), area);
  }
}

TEST_F(Lanes, ASecondPathManagerRemovesItselfAndTheFirstStaysUntilDestroyed) {
  engine::SceneObject::Create("SecondPathManager")->AddComponent<PathManager>();
  host.StepFrames(1);
  EXPECT_EQ(engine::ObjectFinder::Find("SecondPathManager"), nullptr);
  EXPECT_EQ(PathManager::Instance(), manager);
  engine::Object::Destroy(manager->GetSceneObject());
  host.StepFrames(1);
  EXPECT_EQ(PathManager::Instance(), nullptr);
  // With no manager left the static calls still answer, so callers have to expect an empty path
  // and a null area.
  EXPECT_TRUE(PathManager::GetPath(PathType::Left, false).empty());
  EXPECT_EQ(PathManager::GetArea(PathType::Left), nullptr);
  EXPECT_EQ(log.CountContaining("no path manager in the scene for lane Left"), 1);
}

TEST_F(Planes, WalkersMadeInPlayFindThePlaneOfTheirScene) {
  struct Case {
    const char* scene;
    const char* planeObject;  // none: the scene has no plane object
    bool expectPlane;
    bool expectError;
  };
  // The plane's name that is looked for depends on the scene: AStarPlane serves Eggs and
  // RoosterAStarPlane serves FarmScreen. In Bread the walker is given no plane, even with one
  // present, and no error is logged.
  const Case cases[] = {
      {"Eggs", "AStarPlane", true, false},
      {"FarmScreen", "RoosterAStarPlane", true, false},
      {"FarmScreen", "AStarPlane", false, true},  // the eggs scene's name does not serve the yard
      {"Eggs", nullptr, false, true},
      {"Bread", "AStarPlane", false, false},
  };
  engine::SceneManager& scenes = engine::World::Current().Scenes();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " with " + (c.planeObject ? c.planeObject : "no plane"));
    // Each case counts its errors from zero.
    log.Clear();
    AStarPlane* plane = nullptr;
    farm::Pathfinding* chick = nullptr;
    // The builder captures this iteration's variables by reference, so the scene must be loaded
    // before the iteration ends, as it is just below.
    scenes.RegisterScene(c.scene, [&](engine::Scene) {
      if (c.planeObject) plane = MakePlane(c.planeObject, {});
      auto* walker = engine::SceneObject::Create("Chick");
      chick = walker->AddComponent<farm::Pathfinding>();
      walker->AddComponent<farm::AddChickenAStarPlaneOnTheFly>();
    });
    ASSERT_TRUE(scenes.LoadScene(c.scene));
    host.StepFrames(1);
    ASSERT_NE(chick, nullptr);
    // In the third and fifth cases a plane exists, and the chick must still have none.
    EXPECT_EQ(chick->astarPlane.Get(), c.expectPlane ? plane : nullptr);
    EXPECT_EQ(log.CountContaining("Could not find AStar plane - Rooster"), c.expectError ? 1 : 0);
    // The total makes sure that no other error came along with the expected one.
    EXPECT_EQ(log.Count(engine::LogType::Error), c.expectError ? 1 : 0);
  }
}

}  // namespace
