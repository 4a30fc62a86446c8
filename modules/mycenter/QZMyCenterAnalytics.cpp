/*
 * Funnels the centre's three named events and those of its services through Send, which looks up
 * the analytics instance at each call and keeps nothing.
 */
#include "modules/mycenter/QZMyCenterAnalytics.h"

#include "modules/analytics/QZAnalytics.h"

namespace QZ::MyCenter {
void QZMyCenterAnalytics::Send(const std::string& eventName) {
  Analytics::QZAnalytics::Instance().SensorsData().LogEvent(eventName);
}

void QZMyCenterAnalytics::SendMyCenterEntryTapEvent() { Send(EntryTapEventName); }
void QZMyCenterAnalytics::SendMyCenterEnterEvent() { Send(EnterEventName); }
void QZMyCenterAnalytics::SendMyCenterEnterFailEvent() { Send(EnterFailEventName); }

}  // namespace QZ::MyCenter
