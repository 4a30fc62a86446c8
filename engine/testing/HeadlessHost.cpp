/*
 * Steps a world it owns by a constant frame time, for a number of frames, a span of time or until
 * a condition holds.
 */
#include "engine/testing/HeadlessHost.h"

#include <cmath>

namespace engine {

// A rate that is zero, negative or NaN fails the comparison and falls back to 60 frames a second.
HeadlessHost::HeadlessHost(WorldConfig config, double fps)
    : world_(std::make_unique<World>(std::move(config))), frameTime_(fps > 0 ? 1.0 / fps : 1.0 / 60.0) {}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) world_->Step(frameTime_);
}

void HeadlessHost::StepSeconds(double seconds) {
  // Rounding up covers a part frame; the 1e-9 keeps division noise from adding one, so
  // 6.0000000000001 gives 6 frames, not 7.
  const int64_t frames = static_cast<int64_t>(std::ceil(seconds / frameTime_ - 1e-9));
  for (int64_t i = 0; i < frames; ++i) world_->Step(frameTime_);
}

bool HeadlessHost::StepUntil(const std::function<bool()>& done, double maxSeconds) {
  const double end = world_->GetClock().unscaledTime + maxSeconds;
  while (!done()) {
    // The condition is tested before the time, so a limit of zero still gets one test and no
    // frame.
    if (world_->GetClock().unscaledTime >= end - 1e-9) return false;
    world_->Step(frameTime_);
  }
  return true;
}

int64_t HeadlessHost::Run(double seconds) {
  const int64_t frames = static_cast<int64_t>(std::ceil(seconds / frameTime_ - 1e-9));
  int64_t ran = 0;
  for (; ran < frames && !world_->QuitRequested(); ++ran) world_->Step(frameTime_);
  return ran;
}

}  // namespace engine
