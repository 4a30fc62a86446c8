#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/farm/paths/Node.h"

namespace Korvo {

// A rectangle of nodes, row-major: column x of row y is at x + y * sizeX. Nodes never move, so
// pointers to them hold for the grid's life.
class Grid {
 public:
  Grid(int gridSizeX, int gridSizeY);
  Grid(const Grid&) = delete;
  Grid& operator=(const Grid&) = delete;

  int sizeX = 0;
  int sizeY = 0;

  std::vector<Node>& GetNodes() { return nodes_; }
  const std::vector<Node>& GetNodes() const { return nodes_; }
  // No bounds check: the caller passes a cell inside the grid.
  Node* GetNodeFromPosition(int x, int y) { return &nodes_[static_cast<size_t>(x + y * sizeX)]; }
  std::vector<Node*> GetNeighbours(const Node& node);
  bool AssetWithinBorders(int x, int y) const { return x >= 0 && x < sizeX && y >= 0 && y < sizeY; }

  // The neighbours in GetNeighbours' order, without making a list.
  template <class F>
  void ForEachNeighbour(const Node& node, F&& visit) {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (dx == 0 && dy == 0) continue;
        const int x = node.xPosition + dx;
        const int y = node.yPosition + dy;
        if (AssetWithinBorders(x, y)) visit(*GetNodeFromPosition(x, y));
      }
    }
  }

  // A fresh number for each search on this grid, so open and closed marks need no clearing.
  uint32_t NextSearch() { return ++searches_; }

 private:
  std::vector<Node> nodes_;
  uint32_t searches_ = 0;
};

}  // namespace Korvo
