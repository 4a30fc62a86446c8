/*
 * Registers a listener with the engine's log for as long as the object lives and copies the type,
 * message and stack trace of each entry into a list in arrival order, which tests then count or
 * search.
 */
#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace test {

// Collects log lines while alive, so a test can assert on what was logged.
class LogCapture {
 public:
  struct Line {
    engine::LogType type;
    std::string text;
    std::string stackTrace;
  };

  LogCapture() {
    token_ = engine::Log::AddListener(engine::Log::EntryListener(
        [this](const engine::LogEntry& entry) { lines_.push_back({entry.type, entry.message, entry.stackTrace}); }));
  }
  ~LogCapture() { engine::Log::RemoveListener(token_); }
  // The listener captures this, so a copy would share the token and remove the listener twice,
  // while new entries still went to the first object.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const { return CountContaining(fragment) > 0; }
  int Count(engine::LogType type) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [type](const Line& l) { return l.type == type; }));
  }
  // An empty fragment matches each line, as find then returns 0.
  int CountContaining(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [fragment](const Line& l) {
      return l.text.find(fragment) != std::string::npos;
    }));
  }
  void Clear() { lines_.clear(); }

 private:
  int token_;
  std::vector<Line> lines_;
};

}  // namespace test
