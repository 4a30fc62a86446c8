/*
 * Computes the height from the elapsed time on each update instead of adding steps, so frame rate
 * causes no drift.
 */
#include "toolkit/utilities/ConstantHover.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/loop/Clock.h"
#include "engine/loop/World.h"
#include "engine/math/Mathf.h"

namespace QZCommon {

void ConstantHover::Start() { Reset(); }

void ConstantHover::Reset() {
  startTime = engine::Time::time();
  if (startAtRandomDistance) startTime += engine::World::Current().GetRandom().Range(0.0f, timePerHover);
  origY = GetTransform()->LocalPosition().y;
}

void ConstantHover::Toggle(bool isOn) {
  on = isOn;
  // Switched off at a delta of 0.3 and on again at time 10, the start becomes 9.7 and the wave
  // resumes at 0.3.
  if (on) startTime = engine::Time::time() - lastTimeDelta;
}

void ConstantHover::Update() {
  if (!on) return;
  lastTimeDelta = engine::Time::time() - startTime;
  engine::Vector3 position = GetTransform()->LocalPosition();
  // With the defaults, 0.25 seconds in the sine is 1 and the object sits 0.3 above origY.
  position.y = origY + std::sin(2.0f * engine::Mathf::PI * lastTimeDelta / timePerHover) * hoverDistance;
  GetTransform()->SetLocalPosition(position);
}

}  // namespace QZCommon
