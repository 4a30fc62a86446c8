#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/loop/World.h"
#include "framework/core/TaskRoutine.h"

namespace QZ::Base {

// Runs task routines on a hidden object "QZBaseTaskManager", created at the first task and kept
// across scene loads, so that framework code that is not a component can wait across frames.
class QZBaseTaskManager : public engine::Component {
  ENGINE_TYPE(QZBaseTaskManager, engine::Component)

 public:
  // One task routine with its run flags. Made by CreateTask; main thread only.
  class QZBaseTaskState : public std::enable_shared_from_this<QZBaseTaskState> {
   public:
    explicit QZBaseTaskState(TaskRoutine routine) : coroutine_(std::move(routine)) {}
    QZBaseTaskState(const QZBaseTaskState&) = delete;
    QZBaseTaskState& operator=(const QZBaseTaskState&) = delete;

    bool Running() const { return running_; }
    bool Paused() const { return paused_; }

    // Starts stepping the routine from the next frame on. A task starts once; later calls do nothing.
    void Start();
    // The routine is not advanced again; the task ends at its next resumption and reports manual.
    void Stop();
    void Pause() { paused_ = true; }
    void Unpause() { paused_ = false; }

    // Raised once when the task ends, with true when it ended through Stop.
    engine::Event<bool>& Finished() { return finished_; }

    // Starts the task and waits until it has ended; for a caller's own routine to await.
    engine::Routine StartAndWait();

   private:
    friend class QZBaseTask;
    static engine::Routine CallWrapper(std::shared_ptr<QZBaseTaskState> self, std::shared_ptr<void> keepAlive);
    bool Step();
    static void LogFailure(const char* what);

    TaskRoutine coroutine_;
    bool running_ = false;
    bool paused_ = false;
    bool stopped_ = false;
    bool started_ = false;
    bool ended_ = false;
    engine::Event<bool> finished_;
    std::weak_ptr<void> owner_;  // the task handle, kept alive while its routine runs
  };

  // Creates the runner object on first use, then a new task state for the routine.
  static std::shared_ptr<QZBaseTaskState> CreateTask(TaskRoutine routine);
  // The live runner, created when there is none.
  static QZBaseTaskManager* Instance();

  bool IsBehaviour() const override { return false; }
};

}  // namespace QZ::Base
