#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

struct Drain {
  int token;
  std::thread::id thread;
  std::function<void()> fn;
};

struct LogState {
  std::recursive_mutex mutex;
  std::vector<std::pair<int, Log::EntryListener>> listeners;
  std::vector<Drain> drains;
  int nextToken = 1;
};

LogState& State() {
  static LogState state;
  return state;
}

// Nesting of Write on this thread: a listener that logs writes again inside the lock.
thread_local int t_writeDepth = 0;

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Info: return "info";
    case LogType::Warning: return "warning";
    case LogType::Error: return "error";
    case LogType::Assert: return "assert";
    case LogType::Exception: return "exception";
  }
  return "info";
}

void Log::Info(std::string_view message) { Write(LogType::Info, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }
void Log::Assert(std::string_view message) { Write(LogType::Assert, message); }
void Log::Exception(std::string_view message, std::string_view stackTrace) {
  Write(LogType::Exception, message, stackTrace);
}

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
  auto& state = State();
  std::vector<std::function<void()>> drains;
  {
    std::lock_guard lock(state.mutex);
    ++t_writeDepth;
    const LogEntry entry{type, std::string(message), std::string(stackTrace)};
    // Copy so a listener may add or remove listeners while being called.
    auto listeners = state.listeners;
    for (auto& [token, listener] : listeners) {
      if (listener) listener(entry);
    }
    if (--t_writeDepth == 0) {
      const auto self = std::this_thread::get_id();
      for (const Drain& drain : state.drains) {
        if (drain.thread == self) drains.push_back(drain.fn);
      }
    }
  }
  // Drains belong to this thread, so none can be removed while it runs them here.
  for (auto& drain : drains) drain();
}

int Log::AddListener(Listener listener) {
  if (!listener) return AddListener(EntryListener{});
  return AddListener(EntryListener([listener = std::move(listener)](const LogEntry& entry) {
    listener(entry.type, entry.message);
  }));
}

int Log::AddListener(EntryListener listener) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  const int token = state.nextToken++;
  state.listeners.emplace_back(token, std::move(listener));
  return token;
}

int Log::AddWriteDrain(std::function<void()> drain) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  const int token = state.nextToken++;
  state.drains.push_back({token, std::this_thread::get_id(), std::move(drain)});
  return token;
}

void Log::RemoveListener(int token) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.listeners, [token](const auto& entry) { return entry.first == token; });
  std::erase_if(state.drains, [token](const Drain& drain) { return drain.token == token; });
}

}  // namespace engine
