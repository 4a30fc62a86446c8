#include "game/farm/paths/AStar.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "game/farm/paths/GridManager.h"

namespace Korvo {

namespace {

constexpr int kImpassableAbove = 9;

// std heaps keep the greatest on top: "greater" puts the least (F, H, entry) there.
bool Later(const auto& a, const auto& b) {
  if (a.f != b.f) return a.f > b.f;
  if (a.h != b.h) return a.h > b.h;
  return a.order > b.order;
}

}  // namespace

int AStar::GetDistance(const Node& nodeA, const Node& nodeB) {
  const int dx = std::abs(nodeA.xPosition - nodeB.xPosition);
  const int dy = std::abs(nodeA.yPosition - nodeB.yPosition);
  if (dx == 0 || dy == 0) return 10 * (dx + dy);
  if (dx > dy) return 14 * dy + 10 * (dx - dy);
  return 14 * dx + 10 * (dy - dx);
}

std::optional<NodeList> AStar::FindPath(Node* startNode, Node* targetNode, std::shared_ptr<Grid> gridToUse) {
  if (!gridToUse) gridToUse = GridManager::GetGridShared();
  grid = gridToUse;
  if (!grid) {
    engine::Log::Error("AStar: no grid to search on (no GridManager in the scene)");
    return std::nullopt;
  }
  if (!startNode || !targetNode) return std::nullopt;

  const uint32_t search = grid->NextSearch();
  uint32_t entries = 0;
  const auto cmp = [](const OpenEntry& a, const OpenEntry& b) { return Later(a, b); };
  open_.clear();
  // The start keeps whatever scores it had: it is alone in open, so they decide nothing.
  startNode->openedIn_ = search;
  startNode->entryOrder_ = entries++;
  open_.push_back({startNode->FCost(), startNode->HCost, startNode->entryOrder_, startNode});

  while (!open_.empty()) {
    std::pop_heap(open_.begin(), open_.end(), cmp);
    const OpenEntry top = open_.back();
    open_.pop_back();
    Node* current = top.node;
    // A node rescored while open left its older, costlier entries behind.
    if (current->closedIn_ == search) continue;
    current->closedIn_ = search;

    if (current == targetNode) return RetracePath(startNode, targetNode);

    grid->ForEachNeighbour(*current, [&](Node& neighbour) {
      if (neighbour.Cost > kImpassableAbove || neighbour.closedIn_ == search) return;
      const int newG = current->GCost + GetDistance(*current, neighbour) + neighbour.Cost;
      const bool isOpen = neighbour.openedIn_ == search;
      if (isOpen && newG >= neighbour.GCost) return;
      neighbour.GCost = newG;
      neighbour.HCost = GetDistance(neighbour, *targetNode);
      neighbour.parent = current;
      // Entry order is the node's first entry into open; a rescore keeps its place in the ties.
      if (!isOpen) {
        neighbour.openedIn_ = search;
        neighbour.entryOrder_ = entries++;
      }
      open_.push_back({neighbour.FCost(), neighbour.HCost, neighbour.entryOrder_, &neighbour});
      std::push_heap(open_.begin(), open_.end(), cmp);
    });
  }
  return std::nullopt;
}

NodeList AStar::RetracePath(Node* startNode, Node* endNode) {
  NodeList result;
  // A chain that never meets the start (links left by other searches) ends after every node.
  const size_t limit = grid ? grid->GetNodes().size() : 0;
  for (Node* node = endNode; node && node != startNode && result.size() <= limit; node = node->parent) {
    result.push_back(node);
  }
  std::reverse(result.begin(), result.end());
  path = result;
  return result;
}

}  // namespace Korvo
