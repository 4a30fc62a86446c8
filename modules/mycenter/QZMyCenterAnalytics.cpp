#include "modules/mycenter/QZMyCenterAnalytics.h"

#include "modules/analytics/QZAnalytics.h"

namespace QZ::MyCenter {
namespace {

void Send(const std::string& eventName) { Analytics::QZAnalytics::Instance().SensorsData().LogEvent(eventName); }

}  // namespace

void QZMyCenterAnalytics::SendMyCenterEntryTapEvent() { Send(EntryTapEventName); }
void QZMyCenterAnalytics::SendMyCenterEnterEvent() { Send(EnterEventName); }
void QZMyCenterAnalytics::SendMyCenterEnterFailEvent() { Send(EnterFailEventName); }

}  // namespace QZ::MyCenter
