// Grid A* per search: the heap search beside the plain list search it replaced, on the same
// grids, checked for identical paths first. Prints list/heap time ratios at the end; the goal is
// at least 20x on the walled-in 50x50 search.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/HeadlessHost.h"
#include "game/farm/FarmTypes.h"
#include "game/farm/paths/AStar.h"
#include "game/farm/paths/AStarPlane.h"
#include "game/farm/paths/AStarStaticCollisionManager.h"
#include "game/farm/paths/Grid.h"
#include "game/farm/paths/Pathfinding.h"
#include "game/foundation/FoundationTypes.h"
#include "tests/game/farm/paths/ListAStar.h"
#include "toolkit/ToolkitTypes.h"

namespace {

using Korvo::Grid;
using Korvo::Node;
using Korvo::NodeTypes;
using Cells = std::vector<std::pair<int, int>>;

// The first call registers the types and starts the host, and later calls return the same one. It
// is deliberately not deleted, so the static grid cases and agents cannot outlive it at exit.
engine::HeadlessHost& Host() {
  static engine::HeadlessHost* host = [] {
    engine::RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    farm::RegisterFoundationTypes();
    farm::RegisterFarmTypes();
    return new engine::HeadlessHost();
  }();
  return *host;
}

Cells CellsOf(const std::optional<Korvo::NodeList>& nodes) {
  Cells cells;
  // A missing path becomes the single cell (-1, -1), which no grid cell has, so it compares as
  // different from a path that exists but is empty.
  if (!nodes) cells.emplace_back(-1, -1);
  else for (const Node* n : *nodes) cells.emplace_back(n->X(), n->Y());
  return cells;
}

// A start (sx, sy) and a target (tx, ty), in cells.
struct Query {
  int sx, sy, tx, ty;
};

// One grid twice (heap and list) and the searches run on it in turn.
struct GridCase {
  // Each search has a grid of its own, so whatever one writes into its nodes cannot influence the
  // other.
  std::shared_ptr<Grid> heapGrid;
  std::unique_ptr<Grid> listGrid;
  std::vector<Query> queries;
  Korvo::AStar* astar = nullptr;
};

// Blockers must go into both grids, or the comparison of the two searches would be between
// different maps.
void Block(GridCase& c, int x, int y) {
  c.heapGrid->GetNodeFromPosition(x, y)->SetNodeType(NodeTypes::Blocker);
  c.listGrid->GetNodeFromPosition(x, y)->SetNodeType(NodeTypes::Blocker);
}

// Scattered blockers and reachable start-target pairs.
GridCase Scattered(int size, uint32_t seed) {
  Host();
  GridCase c{std::make_shared<Grid>(size, size), std::make_unique<Grid>(size, size), {}, nullptr};
  c.astar = engine::SceneObject::Create("AStar")->AddComponent<Korvo::AStar>();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> percent(0, 99), cell(0, size - 1);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The draw is 0 to 99, so about a fifth of the cells are blocked. The seed is fixed by the
      // caller, which repeats the layout from run to run.
      if (percent(random) < 20) Block(c, x, y);
    }
  }
  // Draws pairs until 16 have a path of at least size / 2 nodes, which is 2, 10 and 25 for sizes
  // 5, 20 and 50. The loop has no other way out, so a new size or seed must leave enough such
  // pairs; the same pair may be taken twice.
  while (c.queries.size() < 16) {
    Query q{cell(random), cell(random), cell(random), cell(random)};
    auto path = c.astar->FindPath(c.heapGrid->GetNodeFromPosition(q.sx, q.sy),
                                  c.heapGrid->GetNodeFromPosition(q.tx, q.ty), c.heapGrid);
    if (path && path->size() >= static_cast<size_t>(size / 2)) c.queries.push_back(q);
  }
  return c;
}

// An open 50x50 grid whose target in the middle is walled in: the search visits every node.
GridCase WalledIn() {
  Host();
  const int size = 50;
  GridCase c{std::make_shared<Grid>(size, size), std::make_unique<Grid>(size, size), {}, nullptr};
  c.astar = engine::SceneObject::Create("AStar")->AddComponent<Korvo::AStar>();
  // The three steps close the ring of eight cells around (24, 24), corners included, so there is
  // no diagonal way in. The corners are set twice, which changes nothing.
  for (int d = -1; d <= 1; ++d) {
    Block(c, 24 + d, 23);
    Block(c, 24 + d, 25);
    Block(c, 23, 24 + d);
    Block(c, 25, 24 + d);
  }
  c.queries.push_back({0, 0, 24, 24});
  c.queries.push_back({49, 49, 24, 24});
  return c;
}

// Takes and returns the same types as ListSearch, so that the timed loop can pick either one by a
// flag.
std::optional<Korvo::NodeList> HeapSearch(GridCase& c, const Query& q) {
  return c.astar->FindPath(c.heapGrid->GetNodeFromPosition(q.sx, q.sy), c.heapGrid->GetNodeFromPosition(q.tx, q.ty),
                           c.heapGrid);
}

std::optional<Korvo::NodeList> ListSearch(GridCase& c, const Query& q) {
  return test::ListFindPath(*c.listGrid, c.listGrid->GetNodeFromPosition(q.sx, q.sy),
                            c.listGrid->GetNodeFromPosition(q.tx, q.ty));
}

bool SameResults(GridCase& c) {
  for (const Query& q : c.queries) {
    // Compares cell coordinates, because the nodes belong to two grids and their pointers would
    // differ even for equal paths.
    if (CellsOf(HeapSearch(c, q)) != CellsOf(ListSearch(c, q))) return false;
  }
  return true;
}

void RunGrid(benchmark::State& state, GridCase& c, bool heap) {
  // The check stands before the timed loop and so is not measured. On a mismatch the run ends with
  // an error and leaves no time, and the ratio for this grid is not printed.
  if (!SameResults(c)) {
    state.SkipWithError("the heap and list searches differ");
    return;
  }
  size_t i = 0;
  for (auto _ : state) {
    // Takes the queries in turn, so the time per iteration approaches their average.
    const Query& q = c.queries[i++ % c.queries.size()];
    auto path = heap ? HeapSearch(c, q) : ListSearch(c, q);
    benchmark::DoNotOptimize(path);
  }
}

// Ten agents on one 50x50 plane with box obstacles, replanning at 10 Hz: every tenth of a second
// each agent searches from where it stands to its goal and takes one step; one iteration is one
// agent's search.
struct Agents {
  farm::AStarPlane* plane = nullptr;
  std::unique_ptr<Grid> listGrid;
  std::vector<farm::Pathfinding*> walkers;
  std::vector<Query> start;

  Agents() {
    Host();
    {
      // The plane's fields and obstacles are set up while build is in scope, and gridToUse is
      // first read after the block has closed.
      engine::BuildBracket build;
      auto* object = engine::SceneObject::Create("YardPlane");
      object->AddComponent<Korvo::AStar>();
      object->AddComponent<farm::AStarStaticCollisionManager>();
      plane = object->AddComponent<farm::AStarPlane>();
      plane->sizeX = plane->sizeY = 50;
      plane->gridSize = {50.0f, 50.0f};
      std::mt19937 random(11);
      std::uniform_real_distribution<float> at(5.0f, 45.0f), extent(2.0f, 7.0f);
      for (int i = 0; i < 12; ++i) {
        auto* box = engine::SceneObject::Create("Obstacle", object->GetTransform());
        // A braced list is evaluated from left to right, so the draws go to x and then z with
        // every compiler. An ordinary call would not promise that order.
        box->GetTransform()->SetPosition({at(random), 0.0f, at(random)});
        box->AddComponent<engine::BoxCollider>()->size = {extent(random), 1.0f, extent(random)};
      }
    }
    listGrid = std::make_unique<Grid>(50, 50);
    for (const Node& node : plane->gridToUse->GetNodes()) {
      // Copies the node types the plane ended up with, so the list search meets the same
      // obstacles. This happens once, and later changes to the plane would not reach listGrid.
      listGrid->GetNodeFromPosition(node.X(), node.Y())->SetNodeType(node.NodeType());
    }
    std::mt19937 random(5);
    std::uniform_int_distribution<int> cell(0, 49);
    while (start.size() < 10) {
      Query q{cell(random), cell(random), cell(random), cell(random)};
      if (plane->gridToUse->GetNodeFromPosition(q.sx, q.sy)->NodeType() == NodeTypes::Blocker) continue;
      auto* walker = engine::SceneObject::Create("Walker")->AddComponent<farm::Pathfinding>();
      walker->SetNewAStarPlane(plane);
      // Only trips with a path are kept. Walkers and start grow together, so one index stands for
      // the same agent in both.
      if (!walker->RequestPath(World(q.sx, q.sy), World(q.tx, q.ty))) continue;
      walkers.push_back(walker);
      start.push_back(q);
    }
  }
  // The plane spreads 50 cells over 50 units, so cell (x, y) is taken as the position (x, 0, y).
  static engine::Vector3 World(int x, int y) { return {static_cast<float>(x), 0.0f, static_cast<float>(y)}; }

  // Runs `searches` replans from the start; returns every path found, in order.
  std::vector<Cells> Replay(bool heap, int searches, benchmark::State* state = nullptr) {
    // Where each agent stands and where it heads; on arrival it heads back to where it set off.
    std::vector<Query> agents = start;
    // Keeps the original trips, since the entries in agents change as the agents move and turn
    // round.
    std::vector<Query> ends = start;
    std::vector<Cells> results;
    const auto one = [&](int i) {
      // Ten searches in a row, one for each agent, make up one replanning round.
      const size_t a = static_cast<size_t>(i % 10);
      Query& q = agents[a];
      std::optional<Korvo::NodeList> path =
          heap ? walkers[a]->RequestPath(World(q.sx, q.sy), World(q.tx, q.ty))
               : test::ListFindPath(*listGrid, listGrid->GetNodeFromPosition(q.sx, q.sy),
                                    listGrid->GetNodeFromPosition(q.tx, q.ty));
      // The front of the path is taken as the next cell, and the agent moves there before its next
      // search.
      if (path && !path->empty()) {
        q.sx = path->front()->X();
        q.sy = path->front()->Y();
      } else {
        // A missing or empty path turns the agent round. On a trip from (2, 3) to (40, 7) the
        // target becomes (2, 3), and at the next turn (40, 7) again.
        const bool headingOut = q.tx == ends[a].tx && q.ty == ends[a].ty;
        q.tx = headingOut ? ends[a].sx : ends[a].tx;
        q.ty = headingOut ? ends[a].sy : ends[a].ty;
      }
      return path;
    };
    if (state) {
      int i = 0;
      // With a benchmark state the loop decides how many searches run, so the searches argument is
      // not used and the returned list stays empty.
      for (auto _ : *state) benchmark::DoNotOptimize(one(i++));
    } else {
      for (int i = 0; i < searches; ++i) results.push_back(CellsOf(one(i)));
    }
    return results;
  }
};

void RunAgents(benchmark::State& state, bool heap) {
  // Built on first use and shared by the heap and list runs. Replay works on a copy of the start
  // positions, so each replay begins from the same state.
  static Agents agents;
  // 600 searches are 60 for each agent, or six seconds at 10 Hz.
  if (agents.Replay(true, 600) != agents.Replay(false, 600)) {
    state.SkipWithError("the heap and list searches differ");
    return;
  }
  agents.Replay(heap, 0, &state);
}

// Keeps each run's time per iteration to print the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // A later run of the same name replaces the earlier time, and runs with an error are left
      // out. The base class still prints the usual table.
      if (!run.error_occurred) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // The registered benchmarks keep pointers to these cases, so they have to live until the
  // benchmarks have run.
  static GridCase small = Scattered(5, 3), medium = Scattered(20, 4), large = Scattered(50, 5), walled = WalledIn();
  const std::pair<const char*, GridCase*> grids[] = {
      {"5x5", &small}, {"20x20", &medium}, {"50x50", &large}, {"WalledIn50x50", &walled}};
  std::vector<std::string> names;
  for (const auto& [name, grid] : grids) {
    // A lambda cannot capture a structured binding before C++20, so the pointer is first put into
    // a plain variable.
    GridCase* c = grid;
    benchmark::RegisterBenchmark((std::string("Heap/") + name).c_str(), [c](benchmark::State& s) { RunGrid(s, *c, true); });
    benchmark::RegisterBenchmark((std::string("List/") + name).c_str(), [c](benchmark::State& s) { RunGrid(s, *c, false); });
    names.push_back(name);
  }
  benchmark::RegisterBenchmark("Heap/TenAgents50x50At10Hz", [](benchmark::State& s) { RunAgents(s, true); });
  benchmark::RegisterBenchmark("List/TenAgents50x50At10Hz", [](benchmark::State& s) { RunAgents(s, false); });
  names.push_back("TenAgents50x50At10Hz");

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const std::string& name : names) {
    const auto heap = reporter.times.find("Heap/" + name);
    const auto list = reporter.times.find("List/" + name);
    // A benchmark that was filtered out on the command line or failed has no time, and its ratio
    // is skipped.
    if (heap == reporter.times.end() || list == reporter.times.end() || heap->second <= 0.0) continue;
    // Above 1 the heap search is faster: 900 for the list against 30 for the heap prints 30.0x,
    // which would meet the goal of 20.
    const double ratio = list->second / heap->second;
    std::printf("%-22s list / heap = %7.1fx%s\n", name.c_str(), ratio,
                name == "WalledIn50x50" ? (ratio >= 20.0 ? "  (goal 20x: met)" : "  (goal 20x: NOT met)") : "");
  }
  benchmark::Shutdown();
  return 0;
}
