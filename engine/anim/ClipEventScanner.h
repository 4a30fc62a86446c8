#pragma once
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/WrapMode.h"

namespace engine {

// Finds the events a playing clip passes while its own time moves from `from`
// to `to` (unwrapped seconds; backwards when `to` < `from`), in the order they
// are passed. `includeFrom` also takes events exactly at `from`, for the first
// step after a (re)start. Repeating modes pass the events once per cycle, a
// ping-pong cycle backwards every other time; the other modes pass them once,
// within [0, length]. A clip of no length passes all its events at its start.
class ClipEventScanner {
 public:
  static std::vector<const AnimationEvent*> Collect(const std::vector<AnimationEvent>& events, double length,
                                                    WrapMode mode, double from, double to, bool includeFrom);

 private:
  struct Hit {
    double at;
    long long cycle;
    size_t index;
  };
  static void CollectOnce(const std::vector<AnimationEvent>& events, double length, double from, double to,
                          bool includeFrom, std::vector<Hit>& hits);
  static void CollectCycles(const std::vector<AnimationEvent>& events, double length, bool pingPong, double from,
                            double to, bool includeFrom, std::vector<Hit>& hits);
};

}  // namespace engine
