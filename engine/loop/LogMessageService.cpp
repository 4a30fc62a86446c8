#include "engine/loop/LogMessageService.h"

#include <utility>

namespace engine {

LogMessageService::LogMessageService() : mainThread_(std::this_thread::get_id()) {
  listener_ = Log::AddListener(Log::EntryListener([this](const LogEntry& entry) {
    std::lock_guard lock(mutex_);
    pending_.push_back(entry);
  }));
  drain_ = Log::AddWriteDrain([this] { Deliver(); });
  // Early in the frame, so a console sees last frame's worker lines before this frame's updates.
  hook_ = World::Current().AddFrameHook(FrameHook::LogMessages, [this] { Deliver(); });
}

LogMessageService::~LogMessageService() {
  Log::RemoveListener(drain_);
  Log::RemoveListener(listener_);
  if (World* world = World::TryCurrent()) world->RemoveFrameHook(hook_);
}

void LogMessageService::Deliver() {
  if (delivering_ || std::this_thread::get_id() != mainThread_) return;
  delivering_ = true;
  // One line at a time: a handler that logs queues its line behind the ones already waiting.
  for (;;) {
    LogEntry entry;
    {
      std::lock_guard lock(mutex_);
      if (pending_.empty()) break;
      entry = std::move(pending_.front());
      pending_.pop_front();
    }
    MessageReceived.Raise(entry.message, entry.stackTrace, entry.type);
  }
  delivering_ = false;
}

std::size_t LogMessageService::PendingCount() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

LogMessageEvent& Log::MessageReceived() { return World::Current().Service<LogMessageService>().MessageReceived; }

}  // namespace engine
