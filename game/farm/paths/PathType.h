#pragma once

namespace farm {

// The farm yard's customer lanes; also stored in the customer record.
enum class PathType { Left = 0, Center = 1, Right = 2 };

}  // namespace farm
