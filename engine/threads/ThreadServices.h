#pragma once
#include <memory>

#include "engine/loop/World.h"
#include "engine/threads/MainThreadQueue.h"
#include "engine/threads/ThreadPool.h"

namespace engine {

// Actions handed to the main thread, run at the start of each frame on unscaled time.
class MainThreadService : public WorldService {
 public:
  MainThreadService();
  ~MainThreadService() override;
  MainThreadQueue& Queue() { return queue_; }
  static MainThreadQueue& Current() { return World::Current().Service<MainThreadService>().Queue(); }

 private:
  MainThreadQueue queue_;
  int hook_ = 0;
};

// The system thread pool of the run; joined when the world goes.
class ThreadPoolService : public WorldService {
 public:
  ThreadPool& Pool() { return pool_; }
  static ThreadPool& Current() { return World::Current().Service<ThreadPoolService>().Pool(); }

 private:
  ThreadPool pool_;
};

}  // namespace engine
