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
  static int GetDistance(const Node& nodeA, const Node& nodeB);

  bool IsBehaviour() const override { return false; }

 private:
  struct OpenEntry {
    int f;
    int h;
    uint32_t order;
    Node* node;
  };
  // Kept between searches so a search allocates nothing once warmed up.
  std::vector<OpenEntry> open_;
};

}  // namespace Korvo
