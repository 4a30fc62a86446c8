/*
 * Searches a grid for the cheapest route with A*. FindPath pops the best open node, closes it and
 * scores its neighbours, until the target is popped or open runs dry; RetracePath then turns the
 * parent links into a list. Scores, marks and heap positions live in the nodes themselves, so two
 * searches must not interleave on one grid.
 */
#include "game/farm/paths/AStar.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/farm/paths/GridManager.h"

namespace Korvo {

namespace {

// A node of cost 9 can still be entered; one of cost 10 cannot.
constexpr int kImpassableAbove = 9;
constexpr size_t kChildren = 2;

}  // namespace

void AStar::Push(const OpenEntry& entry) {
  open_.push_back(entry);
  MoveUp(open_.size() - 1);
}

// Needs a non-empty heap. The last entry fills the root and sinks; when it was the only one,
// nothing is left to place.
Node* AStar::PopFirst() {
  Node* first = open_.front().node;
  const OpenEntry last = open_.back();
  open_.pop_back();
  if (!open_.empty()) {
    Place(0, last);
    MoveDown(0);
  }
  return first;
}

void AStar::MoveUp(size_t index) {
  const OpenEntry entry = open_[index];
  while (index > 0) {
    const size_t parentIndex = (index - 1) / kChildren;
    if (!Before(entry, open_[parentIndex])) break;
    Place(index, open_[parentIndex]);
    index = parentIndex;
  }
  Place(index, entry);
}

void AStar::MoveDown(size_t index) {
  const OpenEntry entry = open_[index];
  const size_t count = open_.size();
  for (;;) {
    const size_t first = index * kChildren + 1;
    if (first >= count) break;
    size_t best = first;
    // The last parent may have a single child, so the range is cut at count.
    const size_t end = first + kChildren < count ? first + kChildren : count;
    for (size_t child = first + 1; child < end; ++child) {
      if (Before(open_[child], open_[best])) best = child;
    }
    if (!Before(open_[best], entry)) break;
    Place(index, open_[best]);
    index = best;
  }
  Place(index, entry);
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
  open_.clear();
  // The start keeps whatever scores it had: it is alone in open, so they decide nothing.
  startNode->openedIn_ = search;
  startNode->entryOrder_ = entries++;
  Push({Key(*startNode), startNode->entryOrder_, startNode});

  while (!open_.empty()) {
    Node* current = PopFirst();
    current->closedIn_ = search;
    // Tested on popping, not on first sight, so a cheaper way in found meanwhile can still replace
    // the target's parent.
    if (current == targetNode) return RetracePath(startNode, targetNode);

    grid->ForEachNeighbour(*current, [&](Node& neighbour) {
      // The start's own cost is never tested, while an impassable target is never entered and
      // yields none unless it is the start.
      if (neighbour.Cost > kImpassableAbove || neighbour.closedIn_ == search) return;
      const int newG = current->GCost + GetDistance(*current, neighbour) + neighbour.Cost;
      const bool isOpen = neighbour.openedIn_ == search;
      if (isOpen && newG >= neighbour.GCost) return;
      neighbour.GCost = newG;
      neighbour.HCost = GetDistance(neighbour, *targetNode);
      neighbour.parent = current;
      if (isOpen) {
        // Entry order stays the node's first entry into open: a rescore keeps its place in the ties.
        open_[neighbour.heapIndex_].fh = Key(neighbour);
        // newG is lower and the distance to the target unchanged, so the key can only fall and the
        // entry only rise.
        MoveUp(neighbour.heapIndex_);
        return;
      }
      neighbour.openedIn_ = search;
      neighbour.entryOrder_ = entries++;
      Push({Key(neighbour), neighbour.entryOrder_, &neighbour});
    });
  }
  return std::nullopt;
}

NodeList AStar::RetracePath(Node* startNode, Node* endNode) {
  NodeList result;
  // A chain that never meets the start (links left by other searches) ends after every node.
  const size_t limit = grid ? grid->GetNodes().size() : 0;
  // Stops at the start before its parent is read, as that link may date from an earlier search.
  for (Node* node = endNode; node && node != startNode && result.size() <= limit; node = node->parent) {
    result.push_back(node);
  }
  std::reverse(result.begin(), result.end());
  path = result;
  return result;
}

}  // namespace Korvo
