/*
 * Sends the news page's usage events to the SensorsData manager, and the link tap to Localytics as
 * well. The two tap events take their values from the argument map of the web page's message, and
 * nothing is kept between calls.
 */
#include "modules/mycenter/newspage/NewsPageAnalytics.h"

#include "modules/analytics/QZAnalytics.h"

namespace QZ::MyCenter::Core::NewsPage {
namespace {

// A missing key gives an empty string, so the event still goes out, with an empty value, when the
// message leaves an argument out.
std::string Argument(const std::map<std::string, std::string>& args, const std::string& key) {
  auto found = args.find(key);
  return found == args.end() ? std::string() : found->second;
}

Analytics::SensorsDataManager& Sink() { return Analytics::QZAnalytics::Instance().SensorsData(); }

}  // namespace

void NewsPageAnalytics::SendNewsPageEnterEvent() { Sink().LogEvent("NewsPage_Enter"); }

void NewsPageAnalytics::SendNewsPopupCloseEvent() { Sink().LogEvent("NewsPopupClosed"); }

void NewsPageAnalytics::SendNewsPageWebViewVideoTapEvent(const std::map<std::string, std::string>& messageArgs) {
  Sink().LogEvent("NewsPage_VideoTap", {{"TileID", Argument(messageArgs, "TileID")}});
}

void NewsPageAnalytics::SendNewsPageWebViewLinkTapEvent(const std::map<std::string, std::string>& messageArgs) {
  const std::string tile = Argument(messageArgs, "TileID");
  Sink().LogEvent("NewsPageLinkTap", {{"TileID", tile}});
  Analytics::QZAnalytics::Instance().Localytics().LogEvent(
      "News Page Link Tap", {{"Page Name", Argument(messageArgs, "PageName")}, {"Tile Id", tile}});
}

}  // namespace QZ::MyCenter::Core::NewsPage
