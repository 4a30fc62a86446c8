#pragma once
#include "engine/core/Fields.h"
#include "engine/math/Color.h"
#include "game/farm/paths/NodeTypes.h"

namespace Korvo {

// One entry of the tile table: a tile type's step cost and its editor colour.
struct Tile {
  NodeTypes nodeType = NodeTypes::Normal;
  engine::Color color;
  int cost = 0;

  static void Reflect(engine::Fields<Tile>& f) {
    f.Add("nodeType", &Tile::nodeType).Add("color", &Tile::color).Add("cost", &Tile::cost);
  }
};

}  // namespace Korvo
