#pragma once

namespace QZ::Base {

// Watches a transfer's progress frame by frame. Time adds up while the progress stays where it
// was; a change starts the count again. Both request runners judge a stall this way.
class RequestStallWatch {
 public:
  enum class Step { Moved, Still, Stalled };

  explicit RequestStallWatch(double timeout) : timeout_(timeout) {}

  // One frame of `deltaTime` seconds with the transfer at `progress`.
  Step Observe(float progress, double deltaTime);

  // The progress seen last; -1 before the first frame.
  float LastProgress() const { return lastProgress_; }
  double StallTime() const { return stallTime_; }

 private:
  double timeout_;
  float lastProgress_ = -1.0f;
  double stallTime_ = 0.0;
};

}  // namespace QZ::Base
