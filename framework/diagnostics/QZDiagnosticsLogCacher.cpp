/*
 * Turns each engine log message into one text entry, queues it and raises OnLogCacheFull when too
 * many wait. It never empties the queue itself; the owner does that.
 */
#include "framework/diagnostics/QZDiagnosticsLogCacher.h"

namespace QZ::Base::Diagnostics {

namespace {

const char* EngineLogTypeName(engine::LogType type) {
  switch (type) {
    case engine::LogType::Error: return "Error";
    case engine::LogType::Assert: return "Assert";
    case engine::LogType::Warning: return "Warning";
    case engine::LogType::Info: return "Log";
    case engine::LogType::Exception: return "Exception";
  }
  // Reached only by a value outside the enumerators.
  return "Log";
}

}  // namespace

// The subscription captures this object, so it has to end in the destructor.
QZDiagnosticsLogCacher::QZDiagnosticsLogCacher(int capacity) : capacity(capacity) {
  subscription = engine::Log::MessageReceived().Add(
      [this](const std::string& message, const std::string& stackTrace, engine::LogType type) {
        HandleLogMessage(message, stackTrace, type);
      });
}

QZDiagnosticsLogCacher::~QZDiagnosticsLogCacher() { engine::Log::MessageReceived().Remove(subscription); }

std::string QZDiagnosticsLogCacher::FormatEntry(const std::string& message, const std::string& stackTrace,
                                                engine::LogType type) {
  return std::string(EngineLogTypeName(type)) + " : " + message + "\n" + stackTrace;
}

void QZDiagnosticsLogCacher::HandleLogMessage(const std::string& message, const std::string& stackTrace,
                                              engine::LogType type) {
  logCache.push_back(FormatEntry(message, stackTrace, type));
  // Queued first, so a flush started here includes this entry. With a capacity of 200 the 201st
  // entry raises the event, and so does each later one until the queue is shortened.
  if (static_cast<int>(logCache.size()) > capacity) OnLogCacheFull.Invoke();
}

}  // namespace QZ::Base::Diagnostics
