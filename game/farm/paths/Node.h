#pragma once
#include <cstdint>

#include "game/farm/paths/NodeTypes.h"

namespace Korvo {

// One grid cell with the scores of the searches that reached it. Scores and parent are left as
// the last search set them; the search marks below tell its own open and closed nodes apart.
class Node {
 public:
  Node(int x, int y, NodeTypes type);

  int xPosition = 0;
  int yPosition = 0;
  NodeTypes nodeType = NodeTypes::Normal;
  int Cost = 0;
  int GCost = 0;
  int HCost = 0;
  Node* parent = nullptr;

  int X() const { return xPosition; }
  int Y() const { return yPosition; }
  NodeTypes NodeType() const { return nodeType; }
  // Also takes the tile table's cost of the type.
  void SetNodeType(NodeTypes type);
  int FCost() const { return GCost + HCost; }
  Node* Parent() const { return parent; }
  void SetParent(Node* node) { parent = node; }

 private:
  friend class AStar;
  // Numbers of the search that last opened / closed this node (0: none yet).
  uint32_t openedIn_ = 0;
  uint32_t closedIn_ = 0;
  uint32_t entryOrder_ = 0;
  uint32_t heapIndex_ = 0;
};

}  // namespace Korvo
