/*
 * Forwards the module's messages to QZLogger with the messenger's name wrapped in a brown colour
 * tag; errors also get their message wrapped in red, so they stand out where such tags are
 * rendered.
 */
#include "modules/gamesettings/QZGameSettingsLogger.h"

#include "framework/logging/QZLogger.h"

namespace QZ::GameSettings {
namespace {

std::string Tag(const std::string& messengerName) { return "<color=brown>" + messengerName + "</color>"; }

}  // namespace

void QZGameSettingsLogger::Log(const std::string& messengerName, const std::string& message) {
  QZLogger::Log(Tag(messengerName), message);
}

void QZGameSettingsLogger::LogError(const std::string& messengerName, const std::string& message) {
  QZLogger::LogError(Tag(messengerName), "<color=red>" + message + "</color>");
}

}  // namespace QZ::GameSettings
