/*
 * Forwards each call to the clock of the world that is current at that moment, so nothing is
 * cached between worlds.
 */
#include "engine/loop/Clock.h"

#include "engine/loop/World.h"

namespace engine {
namespace {
Clock& C() { return World::Current().GetClock(); }
}  // namespace

float Time::time() { return static_cast<float>(C().time); }
// Inside a fixed step this gives the fixed step's length, so the same code can scale by it in
// either kind of update.
float Time::deltaTime() { return static_cast<float>(C().inFixedTimeStep ? C().fixedDeltaTime : C().deltaTime); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(C().unscaledDeltaTime); }
float Time::fixedTime() { return static_cast<float>(C().fixedTime); }
float Time::fixedDeltaTime() { return static_cast<float>(C().fixedDeltaTime); }
// Zero, negative and NaN all fall back to 0.02.
void Time::SetFixedDeltaTime(float seconds) { C().fixedDeltaTime = seconds > 0 ? seconds : 0.02; }
float Time::timeScale() { return static_cast<float>(C().timeScale); }
void Time::SetTimeScale(float scale) { C().timeScale = scale < 0 ? 0 : scale; }
float Time::realtimeSinceStartup() { return static_cast<float>(C().realtimeSinceStartup); }
// Keeps the precision float loses: near 20000 seconds neighbouring floats are about 0.002 apart.
double Time::timeAsDouble() { return C().time; }
int64_t Time::frameCount() { return C().frameCount; }

}  // namespace engine
