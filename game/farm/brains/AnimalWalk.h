#pragma once
#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace farm {

// A walk along computed points: a linear path in full 3D, 10 samples a segment, at `speed` units
// a second with linear easing. `onArrive` runs when the walker gets there.
engine::Tween WalkAlong(engine::Transform* walker, const std::vector<engine::Vector3>& points, float speed,
                        std::function<void()> onArrive);

}  // namespace farm
