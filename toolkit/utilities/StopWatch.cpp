/*
 * Keeps a start stamp and subtracts it in double, narrowing only the difference to float.
 */
#include "toolkit/utilities/StopWatch.h"

#include "engine/loop/Clock.h"

namespace QZCommon {

StopWatch::StopWatch() { Reset(); }

void StopWatch::Reset() { lastTime_ = engine::Time::realtimeSinceStartup(); }

float StopWatch::GetTime() const { return static_cast<float>(engine::Time::realtimeSinceStartup() - lastTime_); }

}  // namespace QZCommon
