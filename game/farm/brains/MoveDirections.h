#pragma once

namespace farm {

// Which way a walking animal faces, by the sign of its local x scale.
enum class MoveDirections { Right = 0, Left = 1 };

}  // namespace farm
