#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/farm/paths/Grid.h"
#include "game/farm/paths/Node.h"

namespace Korvo {

using NodeList = std::vector<Node*>;

// The cheapest 8-connected node path between two nodes of a grid. Open is a binary heap ordered
// by (F, H, order of entry into open), which expands nodes in the order a least-F scan of an
// entry-ordered list would, so paths and node scores match that plain search exactly.
class AStar : public engine::Component {
  ENGINE_TYPE(AStar, engine::Component)

 public:
  // The grid of the latest search.
  std::shared_ptr<Grid> grid;
  // The latest successful search's result; every caller is handed a list of its own.
  NodeList path;

  // From the step after `startNode` up to `targetNode`; empty when they are one node; none when
  // the target cannot be reached. No grid means the GridManager's.
  std::optional<NodeList> FindPath(Node* startNode, Node* targetNode, std::shared_ptr<Grid> gridToUse = nullptr);
  // The parent links from `endNode` back to (not including) `startNode`, start first.
  NodeList RetracePath(Node* startNode, Node* endNode);
  static int GetDistance(const Node& nodeA, const Node& nodeB) {
    const int dx = nodeA.xPosition > nodeB.xPosition ? nodeA.xPosition - nodeB.xPosition : nodeB.xPosition - nodeA.xPosition;
    const int dy = nodeA.yPosition > nodeB.yPosition ? nodeA.yPosition - nodeB.yPosition : nodeB.yPosition - nodeA.yPosition;
    if (dx == 0 || dy == 0) return 10 * (dx + dy);
    if (dx > dy) return 14 * dy + 10 * (dx - dy);
    return 14 * dx + 10 * (dy - dx);
  }

  bool IsBehaviour() const override { return false; }

 private:
  // F and H packed so that one comparison orders by F, then H; `order` breaks the last ties.
  struct OpenEntry {
    int64_t fh;
    uint32_t order;
    Node* node;
  };
  static int64_t Key(const Node& node) { return (static_cast<int64_t>(node.FCost()) << 32) + static_cast<uint32_t>(node.HCost); }
  static bool Before(const OpenEntry& a, const OpenEntry& b) { return a.fh != b.fh ? a.fh < b.fh : a.order < b.order; }
  // A binary min-heap that knows where each node sits, so a rescored node moves up in place.
  void Push(const OpenEntry& entry);
  Node* PopFirst();
  void MoveUp(size_t index);
  void MoveDown(size_t index);
  void Place(size_t index, const OpenEntry& entry) {
    open_[index] = entry;
    entry.node->heapIndex_ = static_cast<uint32_t>(index);
  }
  // Kept between searches so a search allocates nothing once warmed up.
  std::vector<OpenEntry> open_;
};

}  // namespace Korvo
