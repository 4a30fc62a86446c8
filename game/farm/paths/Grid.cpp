/*
 * Builds the nodes row by row, the order GetNodeFromPosition relies on: with 5 columns, node (2,
 * 1) is at index 7.
 */
#include "game/farm/paths/Grid.h"

namespace Korvo {

// Negative sizes become 0 and give an empty grid.
Grid::Grid(int gridSizeX, int gridSizeY) : sizeX(gridSizeX < 0 ? 0 : gridSizeX), sizeY(gridSizeY < 0 ? 0 : gridSizeY) {
  nodes_.reserve(static_cast<size_t>(sizeX) * static_cast<size_t>(sizeY));
  for (int y = 0; y < sizeY; ++y) {
    for (int x = 0; x < sizeX; ++x) nodes_.emplace_back(x, y, NodeTypes::Normal);
  }
}

std::vector<Node*> Grid::GetNeighbours(const Node& node) {
  std::vector<Node*> neighbours;
  ForEachNeighbour(node, [&neighbours](Node& n) { neighbours.push_back(&n); });
  return neighbours;
}

}  // namespace Korvo
