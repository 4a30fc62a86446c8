/*
 * Turns the object a little each frame, scaled by frame time: speed 90 over 0.5 seconds gives 45
 * degrees.
 */
#include "toolkit/utilities/ConstantRotate.h"

#include "engine/core/Transform.h"
#include "engine/loop/Clock.h"

namespace QZCommon {

void ConstantRotate::Update() {
  if (!on) return;
  increase = speed * engine::Time::deltaTime();
  engine::Vector3 euler;
  euler[static_cast<int>(axis)] = increase;
  GetTransform()->Rotate(euler, engine::Space::Self);
}

}  // namespace QZCommon
