#pragma once
#include <functional>

#include "engine/core/Event.h"

namespace engine {

// A load or unload that completes in a later frame; poll IsDone or await it.
class AsyncOperation {
 public:
  bool IsDone() const { return done_; }
  float Progress() const { return done_ ? 1.0f : progress_; }
  // With activation held back, a load stops at progress 0.9 until allowed.
  bool AllowSceneActivation() const { return allowSceneActivation_; }
  void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
  int Priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }

  Event<AsyncOperation*> Completed;

  void SetProgress(float progress) { progress_ = progress; }
  void Finish() {
    done_ = true;
    Completed.Raise(this);
  }

 private:
  bool done_ = false;
  bool allowSceneActivation_ = true;
  float progress_ = 0;
  int priority_ = 0;
};

}  // namespace engine
