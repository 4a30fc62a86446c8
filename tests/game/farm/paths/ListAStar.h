#pragma once
// The plain list search, kept as the reference the heap search must match: open and closed are
// lists, the least F (then H, then the earlier entry) is found by a scan, membership by a scan.
#include <algorithm>
#include <optional>
#include <vector>

#include "game/farm/paths/AStar.h"
#include "game/farm/paths/Grid.h"

namespace test {

inline std::optional<std::vector<Korvo::Node*>> ListFindPath(Korvo::Grid& grid, Korvo::Node* start,
                                                              Korvo::Node* target) {
  using Korvo::Node;
  const auto contains = [](const std::vector<Node*>& list, const Node* node) {
    return std::find(list.begin(), list.end(), node) != list.end();
  };
  std::vector<Node*> open{start};
  std::vector<Node*> closed;
  while (!open.empty()) {
    size_t best = 0;
    for (size_t i = 1; i < open.size(); ++i) {
      if (open[i]->FCost() < open[best]->FCost() ||
          (open[i]->FCost() == open[best]->FCost() && open[i]->HCost < open[best]->HCost)) {
        best = i;
      }
    }
    Node* current = open[best];
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
    closed.push_back(current);
    if (current == target) {
      std::vector<Node*> path;
      for (Node* node = target; node != start; node = node->parent) path.push_back(node);
      std::reverse(path.begin(), path.end());
      return path;
    }
    for (Node* neighbour : grid.GetNeighbours(*current)) {
      if (neighbour->Cost > 9 || contains(closed, neighbour)) continue;
      const int newG = current->GCost + Korvo::AStar::GetDistance(*current, *neighbour) + neighbour->Cost;
      const bool inOpen = contains(open, neighbour);
      if (newG < neighbour->GCost || !inOpen) {
        neighbour->GCost = newG;
        neighbour->HCost = Korvo::AStar::GetDistance(*neighbour, *target);
        neighbour->parent = current;
        if (!inOpen) open.push_back(neighbour);
      }
    }
  }
  return std::nullopt;
}

}  // namespace test
