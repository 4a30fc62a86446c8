#pragma once

namespace QZCommon {

// Measures real (unscaled) time, untouched by the game's time scale.
class StopWatch {
 public:
  StopWatch();
  void Reset();
  float GetTime() const;

 private:
  double lastTime_ = 0;
};

}  // namespace QZCommon
