#pragma once
#include <string>

#include "engine/core/Component.h"
#include "framework/core/Action.h"

namespace QZ::Analytics {

// Measures uninterrupted play: a pause reports the time since the last resume, unless the app was
// away for less than half a minute before that resume, which counts as the same session.
class QZAnalyticsSessionTracker : public engine::Component {
  ENGINE_TYPE(QZAnalyticsSessionTracker, engine::Component)

 public:
  inline static const std::string CLASS_NAME = "QZAnalyticsSessionTracker";
  static constexpr double minTimeDifferenceFromLastSessionTime = 30.0;

  // Seconds since application start; 0 until the first resume.
  double currentPlayTime = 0.0;
  double lastSessionTime = 0.0;

  // The session's length in whole seconds.
  Base::Action<int> OnSessionInterrupted;

  void OnApplicationPause(bool paused) override;

  // "{0} second{1}": singular for 0 and 1.
  static std::string DurationText(int seconds);

 private:
  static double Now();
};

}  // namespace QZ::Analytics
