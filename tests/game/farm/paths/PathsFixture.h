/*
 * Gives the path tests a headless world with the game's types registered, a log capture, and
 * helpers that turn node pointers into cells, so that paths on different grids compare by value.
 */
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessHost.h"
#include "game/farm/FarmTypes.h"
#include "game/farm/paths/AStar.h"
#include "game/farm/paths/Grid.h"
#include "game/foundation/FoundationTypes.h"
#include "support/LogCapture.h"
#include "toolkit/ToolkitTypes.h"

namespace test {

using Cell = std::pair<int, int>;

inline std::vector<Cell> Cells(const std::vector<Korvo::Node*>& nodes) {
  std::vector<Cell> cells;
  for (const Korvo::Node* node : nodes) cells.emplace_back(node->X(), node->Y());
  return cells;
}

// Keeps "no path" apart from an empty path: a missing list stays missing.
inline std::optional<std::vector<Cell>> Cells(const std::optional<std::vector<Korvo::Node*>>& nodes) {
  if (!nodes) return std::nullopt;
  return Cells(*nodes);
}

// A world over the shipped assets (the tile table among them) with every game type registered.
class PathsWorld : public ::testing::Test {
 protected:
  // This body runs after host and log are built, and before a test makes its first object.
  PathsWorld() {
    engine::RegisterEngineTypes();
    QZCommon::RegisterToolkitTypes();
    farm::RegisterFoundationTypes();
    farm::RegisterFarmTypes();
  }
  Korvo::AStar* NewAStar(const std::string& name = "AStar") {
    return engine::SceneObject::Create(name)->AddComponent<Korvo::AStar>();
  }
  engine::HeadlessHost host;
  LogCapture log;
};

}  // namespace test
