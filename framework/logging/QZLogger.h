#pragma once
#include <exception>

#include "framework/logging/QZLogText.h"
#include "framework/logging/QZLogType.h"

namespace engine {
class Object;
}

// The framework's logging facade. A released build writes nothing and keeps no state; when the host
// runs with the world setting "dev-log" set to "true" (the player's --dev-log), each call writes one
// engine log line, "tag: message", so a developer can follow the framework. Callable from any thread.
class QZLogger {
 public:
  using Context = const engine::Object*;

  // Kept for callers that switch logging with test mode; it changes nothing.
  static void Enabled(bool isEnable);

  static void Log(const QZLogText& message);
  static void Log(const QZLogText& tag, const QZLogText& message);
  static void Log(QZLogType logType, const QZLogText& message);
  static void Log(const QZLogText& tag, const QZLogText& message, Context context);
  static void Log(QZLogType logType, const QZLogText& tag, const QZLogText& message);
  static void Log(QZLogType logType, const QZLogText& message, Context context);
  static void Log(QZLogType logType, const QZLogText& tag, const QZLogText& message, Context context);

  static void LogError(const QZLogText& tag, const QZLogText& message);
  static void LogError(const QZLogText& tag, const QZLogText& message, Context context);

  static void LogException(const std::exception& exception);
  static void LogException(const std::exception& exception, Context context);
  // A null exception is accepted and writes nothing.
  static void LogException(std::exception_ptr exception);
  static void LogException(std::exception_ptr exception, Context context);

  static void LogWarning(const QZLogText& tag, const QZLogText& message);
  static void LogWarning(const QZLogText& tag, const QZLogText& message, Context context);

  // True when the current world runs the development configuration.
  static bool Writes();

 private:
  static void Write(QZLogType logType, const QZLogText* tag, const QZLogText& message);
};
