/*
 * Adds rich-text colour tags and passes the lines to QZLogger. Tag supplies only the closing tag,
 * so moduleColor has to remain an opening colour tag.
 */
#include "modules/mycenter/QZMyCenterLogger.h"

#include "framework/logging/QZLogger.h"

namespace QZ::MyCenter {

std::string QZMyCenterLogger::Tag(const std::string& messengerName) { return moduleColor + messengerName + "</color>"; }

void QZMyCenterLogger::Log(const std::string& messengerName, const std::string& message) {
  QZLogger::Log(Tag(messengerName), message);
}

void QZMyCenterLogger::LogError(const std::string& messengerName, const std::string& message) {
  QZLogger::LogError(Tag(messengerName), "<color=red>" + message + "</color>");
}

}  // namespace QZ::MyCenter
