#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "framework/core/QZBaseTaskManager.h"
#include "framework/core/TaskRoutine.h"

namespace QZ::Base {

// The caller's handle on a task run by QZBaseTaskManager. Copies share one task. The routine keeps
// running when every handle is gone, and Finished still reaches its subscribers. Main thread only.
class QZBaseTask {
 public:
  explicit QZBaseTask(TaskRoutine routine, bool autoStart = true);

  bool Running() const { return shared_->task->Running(); }
  bool Paused() const { return shared_->task->Paused(); }

  void Start();
  void Stop() { shared_->task->Stop(); }
  void Pause() { shared_->task->Pause(); }
  void Unpause() { shared_->task->Unpause(); }

  // Raised once when the task ends: true when it ended through Stop, false when its routine ended.
  engine::Event<bool>& Finished() { return shared_->finished; }
  void TaskFinished(bool manual) { shared_->finished.Raise(manual); }

 private:
  struct Shared {
    std::shared_ptr<QZBaseTaskManager::QZBaseTaskState> task;
    engine::Event<bool> finished;
  };
  std::shared_ptr<Shared> shared_;
};

}  // namespace QZ::Base
