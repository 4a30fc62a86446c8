#pragma once
#include <cstdint>

namespace engine {

// The world's simulated clock. "Real" time is unscaled simulated time, so that
// runs are deterministic; the frame driver only paces it to the wall clock
// while a network transfer is in flight.
struct Clock {
  double time = 0;              // scaled
  double deltaTime = 0;         // scaled, this frame
  double unscaledTime = 0;
  double unscaledDeltaTime = 0;
  double fixedTime = 0;
  double fixedDeltaTime = 0.02;
  double fixedUnscaledTime = 0;
  double timeScale = 1;
  double maximumDeltaTime = 1.0 / 3.0;
  double realtimeSinceStartup = 0;
  int64_t frameCount = 0;
  bool inFixedTimeStep = false;
};

// Read access to the current world's clock, named as the game expects.
class Time {
 public:
  static float time();
  static float deltaTime();
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float fixedTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float timeScale();
  static void SetTimeScale(float scale);
  static float realtimeSinceStartup();
  static double timeAsDouble();
  static int64_t frameCount();
};

}  // namespace engine
