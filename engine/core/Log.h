#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <class... Args>
class Event;

// The kinds of a log line. The numbers are the ones in-game consoles index their colours
// by and log records store: the one place this numbering is stated.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Info = 3, Exception = 4 };

const char* LogTypeName(LogType type);
inline int LogTypeNumber(LogType type) { return static_cast<int>(type); }

// One line of the log: its text, the stack trace text handed with it (often empty) and its kind.
struct LogEntry {
  LogType type = LogType::Info;
  std::string message;
  std::string stackTrace;
};

// (message, stack trace, type), raised on the main thread; see Log::MessageReceived.
using LogMessageEvent = Event<const std::string&, const std::string&, LogType>;

// The engine log. Process-wide and thread-safe; listeners are called on the
// thread that logged, under the log's lock (a listener may log again).
class Log {
 public:
  using Listener = std::function<void(LogType, const std::string&)>;
  using EntryListener = std::function<void(const LogEntry&)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Assert(std::string_view message);
  static void Exception(std::string_view message, std::string_view stackTrace = {});
  static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

  // Returns a token for RemoveListener.
  static int AddListener(Listener listener);
  static int AddListener(EntryListener listener);
  static void RemoveListener(int token);

  // The current world's log-message event, for in-game consoles: every line logged while a
  // world is alive (after the first call), on the world's main thread and in log order.
  // A line logged on the main thread is delivered before Write returns; a line logged on
  // another thread is queued and delivered in the next frame, or earlier when the main
  // thread logs a line itself. Handlers never run under the log's lock, so they may log.
  // Include "engine/core/Event.h" to subscribe.
  static LogMessageEvent& MessageReceived();

  // Runs `drain` after each outermost Write made on the calling thread, outside the log's
  // lock; removed with RemoveListener. Lets the message event deliver main-thread lines at once.
  static int AddWriteDrain(std::function<void()> drain);
};

}  // namespace engine
