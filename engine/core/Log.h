#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Info, Warning, Error, Exception };

const char* LogTypeName(LogType type);

// The engine log. Process-wide and thread-safe; listeners are called on the
// thread that logged, under the log's lock (a listener may log again).
class Log {
 public:
  using Listener = std::function<void(LogType, const std::string&)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Exception(std::string_view message);
  static void Write(LogType type, std::string_view message);

  // Returns a token for RemoveListener.
  static int AddListener(Listener listener);
  static void RemoveListener(int token);
};

// Collects log lines while alive; tests use it to assert on what was logged.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    LogType type;
    std::string text;
  };
  const std::vector<Line>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  int Count(LogType type) const;
  int CountContaining(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  int token_;
  std::vector<Line> lines_;
};

}  // namespace engine
