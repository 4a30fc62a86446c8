/*
 * Turns logging calls into engine log lines, at most one for each call. The logging overloads all
 * end in Write, which asks Writes whether the run logs at all before it joins tag and message. The
 * switch is read from the world's settings on each call, so nothing is cached here, and a context
 * argument is accepted but dropped.
 */
#include "framework/logging/QZLogger.h"

#include <string>

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/loop/World.h"

bool QZLogger::Writes() {
  // The world's settings are fixed at its creation, so reading them from another thread is safe.
  const engine::World* world = engine::World::TryCurrent();
  // With no current world the answer is false, so such calls write nothing. The comparison is
  // exact: "True" or "1" leaves logging off.
  return world && world->Setting("dev-log") == "true";
}

void QZLogger::Enabled(bool /*isEnable*/) {}

void QZLogger::Log(const QZLogText& message) { Write(QZLogType::Log, nullptr, message); }
void QZLogger::Log(const QZLogText& tag, const QZLogText& message) { Write(QZLogType::Log, &tag, message); }
void QZLogger::Log(QZLogType logType, const QZLogText& message) { Write(logType, nullptr, message); }
void QZLogger::Log(const QZLogText& tag, const QZLogText& message, Context) { Write(QZLogType::Log, &tag, message); }
void QZLogger::Log(QZLogType logType, const QZLogText& tag, const QZLogText& message) {
  Write(logType, &tag, message);
}
void QZLogger::Log(QZLogType logType, const QZLogText& message, Context) { Write(logType, nullptr, message); }
void QZLogger::Log(QZLogType logType, const QZLogText& tag, const QZLogText& message, Context) {
  Write(logType, &tag, message);
}

void QZLogger::LogError(const QZLogText& tag, const QZLogText& message) { Write(QZLogType::Error, &tag, message); }
void QZLogger::LogError(const QZLogText& tag, const QZLogText& message, Context) {
  Write(QZLogType::Error, &tag, message);
}

// The exception converts to a QZLogText that copies what(), even when Write then drops the line.
void QZLogger::LogException(const std::exception& exception) { Write(QZLogType::Exception, nullptr, exception); }
void QZLogger::LogException(const std::exception& exception, Context) {
  Write(QZLogType::Exception, nullptr, exception);
}
void QZLogger::LogException(std::exception_ptr exception) { LogException(std::move(exception), nullptr); }
void QZLogger::LogException(std::exception_ptr exception, Context) {
  // Checked here as well as in Write, so that the message is extracted only when it will be
  // written.
  if (!exception || !Writes()) return;
  Write(QZLogType::Exception, nullptr, QZLogText(engine::ExceptionMessage(exception)));
}

void QZLogger::LogWarning(const QZLogText& tag, const QZLogText& message) { Write(QZLogType::Warning, &tag, message); }
void QZLogger::LogWarning(const QZLogText& tag, const QZLogText& message, Context) {
  Write(QZLogType::Warning, &tag, message);
}

void QZLogger::Write(QZLogType logType, const QZLogText* tag, const QZLogText& message) {
  if (!Writes()) return;
  std::string line;
  // Tag "Audio" with message "ready" gives "Audio: ready". A null or empty tag drops the separator
  // too, while a null message still reads "Null".
  if (tag && !tag->IsNull() && !tag->Text().empty()) line = tag->Text() + ": ";
  line += message.ToString();
  engine::Log::Write(ToEngineLogType(logType), line);
}
