#pragma once
#include <algorithm>
#include <deque>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "framework/core/Action.h"

namespace QZ::Base::Diagnostics {

// Collects the engine's log lines of this run, one entry each, and says when more than its capacity
// are waiting.
class QZDiagnosticsLogCacher {
 public:
  using LogCacheQueue = std::deque<std::string>;

  explicit QZDiagnosticsLogCacher(int capacity);
  ~QZDiagnosticsLogCacher();
  QZDiagnosticsLogCacher(const QZDiagnosticsLogCacher&) = delete;
  QZDiagnosticsLogCacher& operator=(const QZDiagnosticsLogCacher&) = delete;

  // "Log : text\nstack": the kind as the engine names it in its own log files.
  static std::string FormatEntry(const std::string& message, const std::string& stackTrace, engine::LogType type);

  int CacheCapacity() const { return capacity; }
  bool HasCache() const { return !logCache.empty(); }
  const LogCacheQueue& LogCache() const { return logCache; }
  void ClearLogCache() { logCache.clear(); }
  // Drops the oldest `count` entries, the ones a flush has written.
  void DropOldest(size_t count) { logCache.erase(logCache.begin(), logCache.begin() + static_cast<std::ptrdiff_t>(std::min(count, logCache.size()))); }

  Action<> OnLogCacheFull;

 private:
  void HandleLogMessage(const std::string& message, const std::string& stackTrace, engine::LogType type);

  int capacity;
  LogCacheQueue logCache;
  engine::EventToken subscription;
};

}  // namespace QZ::Base::Diagnostics
