/*
 * Setting a node's type also sets its Cost, which searches add on entering it.
 */
#include "game/farm/paths/Node.h"

#include "game/farm/paths/Tiles.h"

namespace Korvo {

Node::Node(int x, int y, NodeTypes type) : xPosition(x), yPosition(y) { SetNodeType(type); }

void Node::SetNodeType(NodeTypes type) {
  nodeType = type;
  Cost = Tiles::GetCost(type);
}

}  // namespace Korvo
