/*
 * Turns wheel movement into a swing of the spoon by adding up angle changes and feeding the sum to
 * a cosine and a sine.
 */
#include "game/lines/jam/JamSpoon.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace farm {

void JamSpoon::Start() {
  if (FarmDragRotatePhysics) {
    Listen(FarmDragRotatePhysics->OnAngleChanged, [this](float difference) { UpdateRotation(difference); });
  }
}

void JamSpoon::UpdateRotation(float angleDifference) {
  // A change of 90 adds 1.8 radians, giving an x tilt of about -2.3 and a z tilt of about 19.5.
  spoonRotationCounter += angleDifference * _rotationBaseSpeed;
  GetTransform()->SetLocalEulerAngles(engine::Vector3(std::cos(spoonRotationCounter) * _maxXRotation, 0.0f,
                                                      std::sin(spoonRotationCounter) * _maxZRotation));
}

}  // namespace farm
