#include "framework/data/QZBaseThreadManager.h"

#include <exception>
#include <string>

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/PersistentSingleton.h"
#include "engine/threads/ThreadServices.h"

namespace QZ::Base {
namespace {

// Game times add up frame by frame; a due time that differs only by rounding counts as reached.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

std::atomic<std::shared_ptr<QZBaseThreadManager::Queues>> QZBaseThreadManager::live_;

QZBaseThreadManager::Shared::Shared() {
  engine::World& world = engine::World::Current();
  queues->gameTime = world.GetClock().time;
  hook = world.AddFrameHook(engine::FrameHook::FrameworkClock,
                            [this] { queues->gameTime = engine::World::Current().GetClock().time; });
  live_.store(queues);
}

QZBaseThreadManager::Shared::~Shared() {
  queues->closed = true;
  // What was still waiting dies with the run, not with the last thread that holds the queues.
  {
    std::lock_guard lock(queues->actionsLock);
    queues->actions.clear();
  }
  {
    std::lock_guard lock(queues->delayedLock);
    queues->delayed.clear();
  }
  if (engine::World* world = engine::World::TryCurrent()) world->RemoveFrameHook(hook);
}

QZBaseThreadManager::Shared* QZBaseThreadManager::SharedState() {
  engine::World* world = engine::World::TryCurrent();
  return world ? &world->Service<Shared>() : nullptr;
}

QZBaseThreadManager* QZBaseThreadManager::Current() {
  if (!SharedState()) return nullptr;
  return engine::PersistentSingleton<QZBaseThreadManager>::Instance("QZBaseThreadManager");
}

void QZBaseThreadManager::Awake() {
  // One placed in a scene serves as well as the one Current makes.
  if (SharedState()) engine::PersistentSingleton<QZBaseThreadManager>::Claim(this);
}

void QZBaseThreadManager::OnDisable() {
  engine::PersistentSingleton<QZBaseThreadManager>::Forget(this);
}

int QZBaseThreadManager::NumThreads() {
  Shared* shared = SharedState();
  return shared ? shared->queues->numThreads.load() : 0;
}

void QZBaseThreadManager::RunAsync(std::function<void()> action) {
  if (!action) return;
  QZBaseThreadManager* runner = Current();
  if (!runner) {
    engine::Log::Error("QZBaseThreadManager.RunAsync: there is no running world; the action is dropped");
    return;
  }
  runner->StartRoutine(Dispatch(std::move(action), SharedState()->queues));
}

engine::Routine QZBaseThreadManager::Dispatch(std::function<void()> action, std::shared_ptr<Queues> queues) {
  while (queues->numThreads.load() >= maxThreads) co_await engine::NextFrame();
  queues->numThreads.fetch_add(1);
  const bool queued = engine::ThreadPoolService::Current().QueueWorkItem([action = std::move(action), queues] {
    struct Release {
      std::atomic<int>& count;
      ~Release() { count.fetch_sub(1); }
    } release{queues->numThreads};
    RunLogged(action, "on the thread pool");
  });
  if (!queued) {
    queues->numThreads.fetch_sub(1);
    engine::Log::Error("QZBaseThreadManager.RunAsync: the thread pool is shutting down; the action is dropped");
  }
}

void QZBaseThreadManager::QueueOnMainThread(std::function<void()> action) { QueueOnMainThread(std::move(action), 0.0f); }

void QZBaseThreadManager::QueueOnMainThread(std::function<void()> action, float time) {
  if (!action) return;
  std::shared_ptr<Queues> queues = live_.load();
  // Only the main thread looks into the world, to start the service or to create the runner that
  // drains the queues.
  const bool onMainThread = !queues || std::this_thread::get_id() == queues->mainThread;
  if (onMainThread) {
    if (!Current()) {
      engine::Log::Error("QZBaseThreadManager.QueueOnMainThread: there is no running world; the action is dropped");
      return;
    }
    queues = SharedState()->queues;
  }
  if (queues->closed) return;
  if (time == 0.0f) {
    std::lock_guard lock(queues->actionsLock);
    queues->actions.push_back(std::move(action));
    return;
  }
  std::lock_guard lock(queues->delayedLock);
  queues->delayed.push_back({queues->gameTime.load() + time, std::move(action)});
}

void QZBaseThreadManager::Update() {
  Shared* shared = SharedState();
  if (!shared || engine::PersistentSingleton<QZBaseThreadManager>::Existing() != this) return;
  Queues& queues = *shared->queues;

  // The locks are held only to move the work; the actions run outside them and may queue more.
  {
    std::lock_guard lock(queues.actionsLock);
    shared->currentActions.swap(queues.actions);
  }
  for (const auto& action : shared->currentActions) RunLogged(action, "on the main thread");
  shared->currentActions.clear();

  const double now = engine::World::Current().GetClock().time;
  {
    std::lock_guard lock(queues.delayedLock);
    for (auto it = queues.delayed.begin(); it != queues.delayed.end();) {
      if (it->time <= now + kTimeEpsilon) {
        shared->currentDelayed.push_back(std::move(it->action));
        it = queues.delayed.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (const auto& action : shared->currentDelayed) RunLogged(action, "on the main thread");
  shared->currentDelayed.clear();
}

void QZBaseThreadManager::RunLogged(const std::function<void()>& action, const char* where) {
  engine::GuardedCall(std::string("QZBaseThreadManager: an action run ") + where + " failed", action);
}

}  // namespace QZ::Base
