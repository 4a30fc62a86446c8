#include "framework/data/RequestStallWatch.h"

#include "engine/math/Mathf.h"

namespace QZ::Base {

RequestStallWatch::Step RequestStallWatch::Observe(float progress, double deltaTime) {
  if (!engine::Mathf::Approximately(progress, lastProgress_)) {
    lastProgress_ = progress;
    stallTime_ = 0.0;
    return Step::Moved;
  }
  stallTime_ += deltaTime;
  return stallTime_ >= timeout_ ? Step::Stalled : Step::Still;
}

}  // namespace QZ::Base
