/*
 * Steps a task routine across frames by driving it from an engine routine that the shared runner
 * object hosts. Start hands CallWrapper to the runner; CallWrapper calls Step, awaits whatever the
 * routine yielded, and repeats while running_ holds. Stop and the pause flag only change fields,
 * which the loop reads between steps, so a wait already under way is finished first.
 */
#include "framework/core/QZBaseTaskManager.h"

#include <exception>
#include <string>
#include <variant>

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/PersistentSingleton.h"

namespace QZ::Base {

std::shared_ptr<QZBaseTaskManager::QZBaseTaskState> QZBaseTaskManager::CreateTask(TaskRoutine routine) {
  Instance();
  return std::make_shared<QZBaseTaskState>(std::move(routine));
}

QZBaseTaskManager* QZBaseTaskManager::Instance() {
  return engine::PersistentSingleton<QZBaseTaskManager>::Instance("QZBaseTaskManager");
}

void QZBaseTaskManager::QZBaseTaskState::Start() {
  if (started_) return;
  started_ = true;
  running_ = true;
  // Both pointers live in the wrapper's coroutine frame, so the state, and the handle when owner_
  // still points to one, survive a caller that drops them.
  Instance()->StartRoutine(CallWrapper(shared_from_this(), owner_.lock()));
}

void QZBaseTaskManager::QZBaseTaskState::Stop() {
  stopped_ = true;
  running_ = false;
}

engine::Routine QZBaseTaskManager::QZBaseTaskState::StartAndWait() {
  std::shared_ptr<QZBaseTaskState> self = shared_from_this();
  self->Start();
  // Built outside the await: GCC 12 destroys a capturing lambda written inside a co_await twice.
  auto ended = engine::Until([self] { return self->ended_; });
  co_await ended;
}

void QZBaseTaskManager::QZBaseTaskState::LogFailure(const char* what) {
  engine::Log::Exception(std::string("A framework task failed and ends: ") + what);
}

bool QZBaseTaskManager::QZBaseTaskState::Step() {
  // Stays false when MoveNext throws, so a failed routine leaves the loop just like one that ran
  // out.
  bool more = false;
  engine::GuardedCall([&] { more = coroutine_.MoveNext(); },
                      [this](const std::string& message) { LogFailure(message.c_str()); });
  return more;
}

engine::Routine QZBaseTaskManager::QZBaseTaskState::CallWrapper(std::shared_ptr<QZBaseTaskState> self,
                                                                 std::shared_ptr<void> keepAlive) {
  co_await engine::NextFrame();
  while (self->running_) {
    // A paused task is polled once a frame without touching its coroutine; Stop still gets
    // through, since the loop condition is read again.
    if (self->paused_) {
      co_await engine::NextFrame();
      continue;
    }
    if (!self->Step()) {
      self->running_ = false;
      break;
    }
    TaskYield wait = std::move(self->coroutine_.Current());
    try {
      if (auto* until = std::get_if<engine::WaitAwaiter>(&wait)) {
        co_await *until;
      } else if (auto* routine = std::get_if<engine::Routine>(&wait)) {
        co_await *routine;
      } else {
        co_await engine::NextFrame();
      }
    } catch (...) {
      // An await cannot sit in the guarded call's callable, so this one catch stays.
      LogFailure(engine::CurrentExceptionMessage().c_str());
      self->running_ = false;
    }
  }
  // Set before the event, so listeners already find the task ended. The handle is let go last and
  // so outlives their calls.
  self->ended_ = true;
  self->finished_.Raise(self->stopped_);
  keepAlive.reset();
}

}  // namespace QZ::Base
