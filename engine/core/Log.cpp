#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
  std::recursive_mutex mutex;
  std::vector<std::pair<int, Log::Listener>> listeners;
  int nextToken = 1;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Info: return "info";
    case LogType::Warning: return "warning";
    case LogType::Error: return "error";
    case LogType::Exception: return "exception";
  }
  return "info";
}

void Log::Info(std::string_view message) { Write(LogType::Info, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }
void Log::Exception(std::string_view message) { Write(LogType::Exception, message); }

void Log::Write(LogType type, std::string_view message) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  const std::string text(message);
  // Copy so a listener may add or remove listeners while being called.
  auto listeners = state.listeners;
  for (auto& [token, listener] : listeners) {
    if (listener) listener(type, text);
  }
}

int Log::AddListener(Listener listener) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  const int token = state.nextToken++;
  state.listeners.emplace_back(token, std::move(listener));
  return token;
}

void Log::RemoveListener(int token) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.listeners, [token](const auto& entry) { return entry.first == token; });
}

LogCapture::LogCapture() {
  token_ = Log::AddListener([this](LogType type, const std::string& text) { lines_.push_back({type, text}); });
}

LogCapture::~LogCapture() { Log::RemoveListener(token_); }

bool LogCapture::Contains(std::string_view fragment) const { return CountContaining(fragment) > 0; }

int LogCapture::Count(LogType type) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [type](const Line& l) { return l.type == type; }));
}

int LogCapture::CountContaining(std::string_view fragment) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [fragment](const Line& l) {
    return l.text.find(fragment) != std::string::npos;
  }));
}

}  // namespace engine
