#pragma once
#include <cstddef>
#include <mutex>
#include <thread>
#include <deque>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/loop/World.h"

namespace engine {

// Hands the log's lines to the main thread for Log::MessageReceived. The log listener only
// queues (it runs on the logging thread, under the log's lock); delivery happens on the
// thread that made the world: right after a line it logs itself, and every frame for lines
// other threads logged meanwhile.
class LogMessageService : public WorldService {
 public:
  LogMessageService();
  ~LogMessageService() override;

  LogMessageEvent MessageReceived;

  // Raises the queued lines in log order; does nothing off the main thread or while raising.
  void Deliver();
  std::size_t PendingCount() const;

 private:
  mutable std::mutex mutex_;
  std::deque<LogEntry> pending_;
  std::thread::id mainThread_;
  bool delivering_ = false;
  int listener_ = 0;
  int drain_ = 0;
  int hook_ = 0;
};

}  // namespace engine
