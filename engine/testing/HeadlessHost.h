#pragma once
#include <functional>
#include <memory>

#include "engine/loop/World.h"

namespace engine {

// Owns one world and drives its frames at a fixed simulated rate: the host of
// the headless player and of tests.
class HeadlessHost {
 public:
  explicit HeadlessHost(WorldConfig config = {}, double fps = 60.0);
  ~HeadlessHost();

  World& GetWorld() { return *world_; }
  double FrameTime() const { return frameTime_; }

  void StepFrames(int frames);
  // Steps whole frames until at least `seconds` of unscaled time have passed.
  void StepSeconds(double seconds);
  // Steps until `done` answers true or `maxSeconds` of unscaled time pass; true when done.
  bool StepUntil(const std::function<bool()>& done, double maxSeconds);
  // Runs like the player: until `seconds` pass or the application quits; returns frames run.
  int64_t Run(double seconds);

 private:
  std::unique_ptr<World> world_;
  double frameTime_;
};

}  // namespace engine
