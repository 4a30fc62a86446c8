/*
 * Wraps messenger names and error texts in colour markup and passes them to the framework's
 * logger. Event messages are put together here and take the same path as plain ones.
 */
#include "modules/analytics/QZAnalyticsLogger.h"

#include "framework/logging/QZLogger.h"
#include "modules/analytics/QZAnalyticsRuntimeUtils.h"

namespace QZ::Analytics {

std::string QZAnalyticsLogger::Tag(const std::string& messengerName) {
  return "<color=lightblue>" + messengerName + "</color>";
}

void QZAnalyticsLogger::Log(const std::string& messengerName, const std::string& message) {
  QZLogger::Log(Tag(messengerName), message);
}

void QZAnalyticsLogger::LogError(const std::string& messengerName, const std::string& message) {
  QZLogger::LogError(Tag(messengerName), "<color=red>" + message + "</color>");
}

void QZAnalyticsLogger::LogEventMessage(const std::string& className, const std::string& message,
                                        const std::string& eventName, const QZAnalyticsTextParameters& parameters) {
  // With the message "Sent", the event "SessionEnd" and the key "Duration" the text is "Sent:
  // SessionEnd [Duration]"; without parameters it ends in "[]".
  Log(className, message + ": " + eventName + " " + QZAnalyticsRuntimeUtils::KeysToString(parameters));
}

}  // namespace QZ::Analytics
