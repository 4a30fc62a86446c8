#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/loop/World.h"

namespace QZ::Base {

// Hands actions to the system thread pool, at most maxThreads at a time, and runs queued actions on
// the main thread, at once or after a delay of game time. Lives on a hidden object
// "QZBaseThreadManager" kept across scene loads.
//
// Current and RunAsync belong to the main thread. QueueOnMainThread may be called from any thread
// once the service has been used on the main thread; what other threads queue after the run has
// ended is dropped.
class QZBaseThreadManager : public engine::Component {
  ENGINE_TYPE(QZBaseThreadManager, engine::Component)

 public:
  static constexpr int maxThreads = 8;

  struct DelayedQueueItem {
    double time;  // the game time at which the action is due
    std::function<void()> action;
  };

  // The live component, created when there is none.
  static QZBaseThreadManager* Current();

  // Runs `action` on a pool thread as soon as fewer than maxThreads such actions are under way.
  // What the action throws is logged and frees its slot all the same.
  static void RunAsync(std::function<void()> action);

  // Runs `action` on the main thread in the next frame, or once `time` seconds of game time have passed.
  static void QueueOnMainThread(std::function<void()> action);
  static void QueueOnMainThread(std::function<void()> action, float time);

  // Actions handed to the pool that have not finished yet.
  static int NumThreads();

  void Awake() override;
  void OnDisable() override;
  void Update() override;

 private:
  // What other threads touch. Shared with them, so it outlives the run they were started in.
  struct Queues {
    std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> closed{false};
    std::atomic<int> numThreads{0};
    std::atomic<double> gameTime{0.0};  // as of the start of the frame
    std::mutex actionsLock;
    std::vector<std::function<void()>> actions;
    std::mutex delayedLock;
    std::vector<DelayedQueueItem> delayed;
  };

  // Per-run state.
  struct Shared : engine::WorldService {
    Shared();
    ~Shared() override;

    std::shared_ptr<Queues> queues = std::make_shared<Queues>();
    int hook = 0;
    std::vector<std::function<void()>> currentActions;
    std::vector<std::function<void()>> currentDelayed;
  };

  static Shared* SharedState();
  static engine::Routine Dispatch(std::function<void()> action, std::shared_ptr<Queues> queues);
  static void RunLogged(const std::function<void()>& action, const char* where);

  // The queues of the latest run, for threads that must not look into the world.
  static std::atomic<std::shared_ptr<Queues>> live_;
};

}  // namespace QZ::Base
