/*
 * Clamps the local or world position to the box, then raises OnPositionCorrect.
 */
#include "toolkit/input/KeepInSquareArea.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace QZCommon {

void KeepInSquareArea::KeepInSquare() {
  engine::Transform* transform = GetTransform();
  engine::Vector3 p = local ? transform->LocalPosition() : transform->Position();
  const engine::Vector3 low = worldCenter - size / 2.0f;
  const engine::Vector3 high = worldCenter + size / 2.0f;
  // A negative size swaps low and high, and std::clamp is undefined with reversed bounds, hence
  // the min and max.
  for (int axis = 0; axis < 3; ++axis) p[axis] = std::clamp(p[axis], std::min(low[axis], high[axis]), std::max(low[axis], high[axis]));
  if (local) {
    transform->SetLocalPosition(p);
  } else {
    transform->SetPosition(p);
  }
  OnPositionCorrect.Raise(this);
}

}  // namespace QZCommon
