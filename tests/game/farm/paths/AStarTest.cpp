/*
 * Checks grid path searches by running them on small hand-built grids and comparing cells, scores
 * and tie-breaks with worked answers. A found path leaves out the start and ends with the target,
 * while an empty optional means that no way exists. Scores and parents live in the grid's nodes,
 * so searches on one grid meet what earlier ones left there. The last test builds on that: it
 * fills two equal grids with random leftovers, runs AStar on one and the plain list search on the
 * other, and demands the same path and the same node contents after each search.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ObjectFinder.h"
#include "game/farm/paths/AStar.h"
#include "game/farm/paths/Grid.h"
#include "game/farm/paths/GridManager.h"
#include "game/farm/paths/ListAStar.h"
#include "game/farm/paths/PathsFixture.h"
#include "game/farm/paths/Tiles.h"

using Korvo::AStar;
using Korvo::Grid;
using Korvo::Node;
using Korvo::NodeTypes;
using test::Cell;
using test::Cells;

namespace {

using Search = test::PathsWorld;

TEST_F(Search, ANewThreeByTwoGridGoesStraightAndScoresTheWay) {
  auto grid = std::make_shared<Grid>(3, 2);
  AStar* astar = NewAStar();
  auto path = astar->FindPath(grid->GetNodeFromPosition(0, 0), grid->GetNodeFromPosition(2, 0), grid);
  ASSERT_TRUE(path);
  EXPECT_EQ(Cells(*path), (std::vector<Cell>{{1, 0}, {2, 0}}));
  // Two straight steps of 10, counted from the start's own G, which is 0 on a new grid. (1,1) is
  // scored though it is not on the path: one diagonal from the start and one from the target, 14
  // each.
  EXPECT_EQ(grid->GetNodeFromPosition(2, 0)->GCost, 20);
  EXPECT_EQ(grid->GetNodeFromPosition(1, 1)->GCost, 14);
  EXPECT_EQ(grid->GetNodeFromPosition(1, 1)->HCost, 14);
  EXPECT_EQ(astar->grid, grid);
  EXPECT_EQ(Cells(astar->path), Cells(*path));
}

TEST_F(Search, EdgeCasesOfStartAndTarget) {
  auto grid = std::make_shared<Grid>(4, 3);
  AStar* astar = NewAStar();
  Node* corner = grid->GetNodeFromPosition(0, 0);

  auto same = astar->FindPath(corner, corner, grid);
  ASSERT_TRUE(same) << "start = target is an empty path, not none";
  EXPECT_TRUE(same->empty());

  auto first = astar->FindPath(corner, grid->GetNodeFromPosition(3, 0), grid);
  ASSERT_TRUE(first);
  // A blocked target is never reached, however near; the earlier result stays as it was.
  grid->GetNodeFromPosition(1, 0)->SetNodeType(NodeTypes::Blocker);
  EXPECT_FALSE(astar->FindPath(corner, grid->GetNodeFromPosition(1, 0), grid));
  EXPECT_EQ(Cells(astar->path), Cells(*first));

  // The start's own cost is never tested.
  grid->GetNodeFromPosition(0, 0)->SetNodeType(NodeTypes::Blocker);
  // (1,0) is still a blocker from the step before, so the straight way is shut and the path takes
  // the diagonal to (1,1) at G 14, then another to (2,0) at 28.
  auto fromBlocker = astar->FindPath(corner, grid->GetNodeFromPosition(2, 0), grid);
  ASSERT_TRUE(fromBlocker);
  EXPECT_EQ(Cells(*fromBlocker), (std::vector<Cell>{{1, 1}, {2, 0}}));
}

TEST_F(Search, EachSuccessfulSearchHandsOutAListOfItsOwn) {
  auto grid = std::make_shared<Grid>(5, 5);
  AStar* astar = NewAStar();
  auto first = astar->FindPath(grid->GetNodeFromPosition(0, 0), grid->GetNodeFromPosition(4, 0), grid);
  // This search writes new scores and parents into the same nodes. The first list still reads
  // right because it holds its own node pointers and is not traced through the parents again.
  auto second = astar->FindPath(grid->GetNodeFromPosition(0, 0), grid->GetNodeFromPosition(0, 3), grid);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(Cells(*first), (std::vector<Cell>{{1, 0}, {2, 0}, {3, 0}, {4, 0}}));
  EXPECT_EQ(Cells(*second), (std::vector<Cell>{{0, 1}, {0, 2}, {0, 3}}));
  EXPECT_EQ(Cells(astar->path), Cells(*second));
}

TEST_F(Search, TiesGoToTheLowerHThenToTheEarlierEntry) {
  struct Case {
    const char* name;
    int sizeX, sizeY;
    std::vector<Cell> blocked;
    Cell start, target;
    std::vector<Cell> expected;
  };
  // In the first case (1,0) has G 10 and H 14, (1,1) has G 14 and H 10. Were (1,0) taken first, it
  // would become the parent of (2,1) at G 24, and (1,1), offering 24 as well, could not replace
  // it, since only a smaller G does.
  const Case cases[] = {
      // (1,0) and (1,1) both have F 24; (1,1) is nearer the target.
      {"lower H first", 3, 2, {}, {0, 0}, {2, 1}, {{1, 1}, {2, 1}}},
      // Round a blocked centre: (0,1) and (1,0) tie on F and H; (0,1) entered open first.
      {"earlier entry first", 3, 3, {{1, 1}}, {0, 0}, {2, 2}, {{0, 1}, {1, 2}, {2, 2}}},
      // Both orthogonal cells beside the diagonal are blocked: the diagonal is still taken.
      {"diagonal between blockers", 2, 2, {{1, 0}, {0, 1}}, {0, 0}, {1, 1}, {{1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A grid per case keeps the blockers of one case out of the next.
    auto grid = std::make_shared<Grid>(c.sizeX, c.sizeY);
    for (auto [x, y] : c.blocked) grid->GetNodeFromPosition(x, y)->SetNodeType(NodeTypes::Blocker);
    auto path = NewAStar()->FindPath(grid->GetNodeFromPosition(c.start.first, c.start.second),
                                     grid->GetNodeFromPosition(c.target.first, c.target.second), grid);
    ASSERT_TRUE(path);
    EXPECT_EQ(Cells(*path), c.expected);
  }
}

TEST_F(Search, DistanceAndNeighbours) {
  Grid grid(3, 3);
  // The distance is 14 for each diagonal step plus 10 for each straight one left over: (2,1) is 14
  // + 10 = 24 and (2,2) is 2 * 14 = 28. It must be the same both ways.
  const std::pair<Cell, int> distances[] = {{{0, 0}, 0}, {{2, 0}, 20}, {{0, 2}, 20}, {{1, 1}, 14}, {{2, 1}, 24},
                                            {{1, 2}, 24}, {{2, 2}, 28}};
  for (const auto& [cell, expected] : distances) {
    SCOPED_TRACE(::testing::PrintToString(cell));
    EXPECT_EQ(AStar::GetDistance(*grid.GetNodeFromPosition(0, 0), *grid.GetNodeFromPosition(cell.first, cell.second)),
              expected);
    EXPECT_EQ(AStar::GetDistance(*grid.GetNodeFromPosition(cell.first, cell.second), *grid.GetNodeFromPosition(0, 0)),
              expected);
  }
  // The order is part of the contract: column by column, y rising within each. Entries equal in F
  // and H leave the open set in the order they came in, so another order here would change which
  // path wins a tie.
  EXPECT_EQ(Cells(grid.GetNeighbours(*grid.GetNodeFromPosition(1, 1))),
            (std::vector<Cell>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));
  EXPECT_EQ(Cells(grid.GetNeighbours(*grid.GetNodeFromPosition(0, 0))), (std::vector<Cell>{{0, 1}, {1, 0}, {1, 1}}));
  // Row-major, row 0 first.
  EXPECT_EQ(&grid.GetNodes()[5], grid.GetNodeFromPosition(2, 1));
  EXPECT_TRUE(grid.AssetWithinBorders(2, 2));
  EXPECT_FALSE(grid.AssetWithinBorders(3, 0));
  EXPECT_FALSE(grid.AssetWithinBorders(0, -1));
}

TEST_F(Search, TheShippedTileTableLetsNormalPassAndBlockersBlock) {
  ASSERT_NE(Korvo::Tiles::Instance(), nullptr);
  EXPECT_EQ(Korvo::Tiles::GetCost(NodeTypes::Normal), 0);
  // The list search passes over a neighbour whose Cost is above 9, so a blocker of 9 or less would
  // be walked through at a price.
  EXPECT_GT(Korvo::Tiles::GetCost(NodeTypes::Blocker), 9);
  // A node takes its cost from the table when it is made, and again when its type changes.
  Node node(0, 0, NodeTypes::Blocker);
  EXPECT_EQ(node.Cost, Korvo::Tiles::GetCost(NodeTypes::Blocker));
  node.SetNodeType(NodeTypes::Normal);
  EXPECT_EQ(node.Cost, 0);

  // A table apart from the shipped one: four tiles go in, and Upkeep leaves two, with the tile at
  // index 1 typed as Blocker.
  Korvo::Tiles table;
  table.tiles.resize(4);
  table.Upkeep();
  ASSERT_EQ(table.tiles.size(), 2u);
  EXPECT_EQ(table.tiles[1].nodeType, NodeTypes::Blocker);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(Search, AShortTileTableStillBlocksBlockersAndSaysSoOnce) {
  Korvo::Tiles table;
  // One tile serves type 0 only, so Blocker, type 1, gets the fallback cost. The second lookup
  // gives the same cost but logs nothing more.
  table.tiles.resize(1);
  EXPECT_EQ(table.GetCostOfType(NodeTypes::Blocker), Korvo::Tiles::kFallbackBlockerCost);
  EXPECT_EQ(table.GetCostOfType(NodeTypes::Blocker), Korvo::Tiles::kFallbackBlockerCost);
  EXPECT_EQ(log.CountContaining("has no tile for type 1"), 1);
}

TEST_F(Search, WithoutAGridTheGridManagersIsSearched) {
  auto* object = engine::SceneObject::Create("GridManager");
  auto* manager = object->AddComponent<Korvo::GridManager>();
  // The sizes are set after the component is added and still shape the grid read below.
  manager->gridSizeX = 4;
  manager->gridSizeY = 3;
  auto* second = engine::SceneObject::Create("SecondGridManager")->AddComponent<Korvo::GridManager>();
  (void)second;
  host.StepFrames(1);
  EXPECT_EQ(Korvo::GridManager::Instance(), manager);
  EXPECT_EQ(engine::ObjectFinder::Find("SecondGridManager"), nullptr) << "a second manager removes its own object";
  Grid* grid = Korvo::GridManager::GetGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->sizeX, 4);
  EXPECT_EQ(grid->sizeY, 3);

  // No grid is passed, so the manager's is used. (1,0) and (1,1) tie at F 38, as 10 + 28 and 14 +
  // 24; the lower H picks the diagonal, which leaves the straight step for the end.
  auto path = NewAStar()->FindPath(grid->GetNodeFromPosition(0, 0), grid->GetNodeFromPosition(3, 2));
  ASSERT_TRUE(path);
  EXPECT_EQ(Cells(*path), (std::vector<Cell>{{1, 1}, {2, 2}, {3, 2}}));

  // Column round((x + size) / size) - 1, halves to even, clamped; the manager's position plays no part.
  manager->size = 1.0f;
  object->GetTransform()->SetPosition({50.0f, 0.0f, 50.0f});
  // At size 1, x 0.5 gives round(1.5) - 1 = 1, and x 1.5 gives round(2.5) - 1 = 1 as well. z 1.6
  // gives round(2.6) - 1 = 2, and the height of 7 changes nothing.
  const std::pair<engine::Vector3, Cell> mapped[] = {
      {{0.5f, 0.0f, 0.0f}, {1, 0}}, {{1.5f, 0.0f, 0.0f}, {1, 0}}, {{2.4f, 7.0f, 1.6f}, {2, 2}},
      {{-9.0f, 0.0f, 99.0f}, {0, 2}}, {{99.0f, 0.0f, -3.0f}, {3, 0}}};
  for (const auto& [point, cell] : mapped) {
    SCOPED_TRACE(::testing::PrintToString(cell));
    Node* node = Korvo::GridManager::GetClosestNodeToWorldPosition(point);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(Cell(node->X(), node->Y()), cell);
  }
  manager->size = 2.0f;
  // The way back is index times size: 3 * 2 = 6 and 1 * 2 = 2, though the manager stands at (50,
  // 0, 50).
  const engine::Vector3 world = Korvo::GridManager::GetWorldPosition(*grid->GetNodeFromPosition(3, 1));
  EXPECT_FLOAT_EQ(world.x, 6.0f);
  EXPECT_FLOAT_EQ(world.z, 2.0f);

  engine::Object::Destroy(object);
  host.StepFrames(1);
  EXPECT_EQ(Korvo::GridManager::Instance(), nullptr);
}

// Two grids alike node for node: blockers, and the scores and parents earlier searches left.
struct GridPair {
  std::shared_ptr<Grid> heap;
  Grid list;
  // Each value is drawn once and given to both grids, which keeps them equal. A parent is looked
  // up by the same cell in each grid, since a pointer into the other grid would lead a traced path
  // out of its own. About 22 nodes in 100 become blockers.
  GridPair(int size, std::mt19937& random) : heap(std::make_shared<Grid>(size, size)), list(size, size) {
    std::uniform_int_distribution<int> percent(0, 99), score(0, 400), cell(0, size - 1);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        Node* a = heap->GetNodeFromPosition(x, y);
        Node* b = list.GetNodeFromPosition(x, y);
        if (percent(random) < 22) {
          a->SetNodeType(NodeTypes::Blocker);
          b->SetNodeType(NodeTypes::Blocker);
        }
        a->GCost = b->GCost = score(random);
        a->HCost = b->HCost = score(random);
        const int px = cell(random), py = cell(random);
        a->parent = heap->GetNodeFromPosition(px, py);
        b->parent = list.GetNodeFromPosition(px, py);
      }
    }
  }
};

// Parents are compared by cell, as their pointers belong to different grids. A failed ASSERT ends
// only this helper, so the caller has to ask HasFatalFailure.
void ExpectSameNodes(Grid& heap, Grid& list) {
  for (int y = 0; y < heap.sizeY; ++y) {
    for (int x = 0; x < heap.sizeX; ++x) {
      const Node* a = heap.GetNodeFromPosition(x, y);
      const Node* b = list.GetNodeFromPosition(x, y);
      ASSERT_EQ(a->GCost, b->GCost) << "G at " << x << "," << y;
      ASSERT_EQ(a->HCost, b->HCost) << "H at " << x << "," << y;
      // This has to come before the block below, which tests only a's parent and then follows
      // both.
      ASSERT_EQ(a->parent == nullptr, b->parent == nullptr) << "parent at " << x << "," << y;
      if (a->parent) {
        ASSERT_EQ(Cell(a->parent->X(), a->parent->Y()), Cell(b->parent->X(), b->parent->Y()));
      }
    }
  }
}

TEST_F(Search, TheHeapSearchMatchesThePlainListSearchNodeForNode) {
  int reached = 0, unreachable = 0;
  for (int size : {5, 8, 13, 20, 33, 50}) {
    for (uint32_t seed : {1u, 7u, 42u}) {
      SCOPED_TRACE("size " + std::to_string(size) + " seed " + std::to_string(seed));
      // Seed 7 with size 20 gives 7020, so each pairing of seed and size has its own sequence.
      std::mt19937 random(seed * 1000 + static_cast<uint32_t>(size));
      GridPair grids(size, random);
      AStar* astar = NewAStar();
      std::uniform_int_distribution<int> cell(0, size - 1);
      // The twelve searches share one pair of grids, so the later ones run over scores and parents
      // that real searches left.
      for (int search = 0; search < 12; ++search) {
        const int sx = cell(random), sy = cell(random), tx = cell(random), ty = cell(random);
        auto heapPath = astar->FindPath(grids.heap->GetNodeFromPosition(sx, sy),
                                        grids.heap->GetNodeFromPosition(tx, ty), grids.heap);
        auto listPath = test::ListFindPath(grids.list, grids.list.GetNodeFromPosition(sx, sy),
                                           grids.list.GetNodeFromPosition(tx, ty));
        // A missing path stays missing in Cells, so "no way" cannot pass for the empty path of a
        // start drawn equal to its target.
        ASSERT_EQ(Cells(heapPath), Cells(listPath)) << "search " << search;
        (heapPath ? reached : unreachable)++;
        ExpectSameNodes(*grids.heap, grids.list);
        if (HasFatalFailure()) return;
      }
    }
  }
  // The seeds give both kinds of search.
  EXPECT_GT(reached, 50);
  // The 216 searches are held to lower bounds, not exact counts, because the standard does not fix
  // how a distribution turns the engine's output into numbers.
  EXPECT_GT(unreachable, 5);
}

}  // namespace
