#include "modules/analytics/QZAnalyticsSessionTracker.h"

#include <cmath>

#include "engine/loop/World.h"
#include "modules/analytics/QZAnalyticsLogger.h"

namespace QZ::Analytics {
namespace {

// The clock is a sum of frame times; a whole number of seconds may come out a hair above itself,
// which must not round up to the next second.
constexpr double kClockSlack = 1e-6;

int WholeSecondsUp(double seconds) { return static_cast<int>(std::ceil(seconds - kClockSlack)); }

}  // namespace

double QZAnalyticsSessionTracker::Now() { return engine::World::Current().GetClock().realtimeSinceStartup; }

std::string QZAnalyticsSessionTracker::DurationText(int seconds) {
  return std::to_string(seconds) + " second" + (seconds > 1 ? "s" : "");
}

void QZAnalyticsSessionTracker::OnApplicationPause(bool paused) {
  const double now = Now();
  if (!paused) {
    currentPlayTime = lastSessionTime = now;
    return;
  }
  const double gap = now - lastSessionTime;
  if (lastSessionTime <= 0.0 || gap + kClockSlack >= minTimeDifferenceFromLastSessionTime) {
    const int duration = WholeSecondsUp(now - currentPlayTime);
    QZAnalyticsLogger::Log(CLASS_NAME, "Session Ended. Uninterrupted play time: " + DurationText(duration));
    OnSessionInterrupted.Invoke(duration);
    return;
  }
  QZAnalyticsLogger::Log(CLASS_NAME, "Won't record session since time between the last session is too short (" +
                                         DurationText(WholeSecondsUp(gap)) + ")");
}

}  // namespace QZ::Analytics
