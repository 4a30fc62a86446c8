#pragma once
#include <functional>

namespace QZ::Analytics {

// Runs a call in a later frame of the current world, so an answer never arrives inside the call that
// asked for it. A call still waiting when the world ends is dropped.
class QZAnalyticsLater {
 public:
  static void NextFrame(std::function<void()> call);
};

}  // namespace QZ::Analytics
