#pragma once
#include <map>
#include <string>

namespace QZ::MyCenter::Core::NewsPage {

// The news page's usage events, through the analytics module's live sink.
class NewsPageAnalytics {
 public:
  static void SendNewsPageEnterEvent();
  static void SendNewsPopupCloseEvent();
  static void SendNewsPageWebViewVideoTapEvent(const std::map<std::string, std::string>& messageArgs);
  // Also the Localytics "News Page Link Tap" with the page name and tile.
  static void SendNewsPageWebViewLinkTapEvent(const std::map<std::string, std::string>& messageArgs);
};

}  // namespace QZ::MyCenter::Core::NewsPage
