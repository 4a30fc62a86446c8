#pragma once
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/math/Color.h"
#include "game/farm/paths/NodeTypes.h"
#include "game/farm/paths/Tile.h"

namespace Korvo {

// The shared tile table, a data asset: one tile per NodeTypes value, in value order.
class Tiles {
 public:
  static constexpr const char* path = "Misc/KorvoStar_Tiles";
  // A tile the table lacks (or a table that is missing) costs these, so a blocker still blocks.
  static constexpr int kFallbackNormalCost = 0;
  static constexpr int kFallbackBlockerCost = 10;

  std::vector<Tile> tiles;

  static void Reflect(engine::Fields<Tiles>& f) { f.Add("tiles", &Tiles::tiles); }

  // The world's table, loaded on first use; null (logged once per world) when it cannot be loaded.
  static const Tiles* Instance();
  static int GetCost(NodeTypes type);
  static engine::Color GetColor(NodeTypes type);

  int GetCostOfType(NodeTypes type) const;
  engine::Color GetColorOfType(NodeTypes type) const;

  // What the editor does after each change: one tile per type, each tile's type its index.
  void Upkeep();
};

}  // namespace Korvo
