#pragma once
#include <string>

namespace QZ::MyCenter {

// The centre's usage events, each without parameters, through the analytics module's live sink.
class QZMyCenterAnalytics {
 public:
  inline static const std::string EntryTapEventName = "MyCenter_Entry_Tap";
  inline static const std::string EnterEventName = "MyCenter_Enter";
  inline static const std::string EnterFailEventName = "MyCenter_Enter_Fail";

  static void SendMyCenterEntryTapEvent();
  static void SendMyCenterEnterEvent();
  static void SendMyCenterEnterFailEvent();
  // One event without parameters, for the centre's own services.
  static void Send(const std::string& eventName);
};

}  // namespace QZ::MyCenter
