#pragma once

namespace Korvo {

// Tile types of a grid cell; the tile table holds one entry per value, in this order.
enum class NodeTypes { Normal = 0, Blocker = 1 };

inline constexpr int kNodeTypeCount = 2;

}  // namespace Korvo
