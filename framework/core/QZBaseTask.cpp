/*
 * Creates the managed task and relays its end to the event that all copies of the handle share.
 */
#include "framework/core/QZBaseTask.h"

namespace QZ::Base {

QZBaseTask::QZBaseTask(TaskRoutine routine, bool autoStart) : shared_(std::make_shared<Shared>()) {
  shared_->task = QZBaseTaskManager::CreateTask(std::move(routine));
  shared_->task->owner_ = shared_;
  std::weak_ptr<Shared> handle = shared_;
  // Attached before Start so no ending is missed.
  shared_->task->Finished().Add([handle](bool manual) {
    if (auto shared = handle.lock()) shared->finished.Raise(manual);
  });
  if (autoStart) Start();
}

void QZBaseTask::Start() { shared_->task->Start(); }

}  // namespace QZ::Base
