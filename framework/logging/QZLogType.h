#pragma once

#include "engine/core/Log.h"

// The kinds of a log line, numbered as the callers' log records store them.
enum class QZLogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// The engine log's kind for a framework log kind.
inline engine::LogType ToEngineLogType(QZLogType type) {
  switch (type) {
    case QZLogType::Error: return engine::LogType::Error;
    case QZLogType::Assert: return engine::LogType::Assert;
    case QZLogType::Warning: return engine::LogType::Warning;
    case QZLogType::Exception: return engine::LogType::Exception;
    case QZLogType::Log: break;
  }
  return engine::LogType::Info;
}
