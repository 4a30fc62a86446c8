/*
 * Listens to web view messages while subscribed and sorts them by path. A video tap is only
 * counted; a link tap opens the address taken from the raw message, if it passes the browser
 * check, and is then counted. Other paths are ignored.
 */
#include "modules/mycenter/newspage/NewsPageWebView.h"

#include "engine/platform/Application.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/events/OnWebViewMessageReceived.h"
#include "modules/common/QZAddressCheck.h"
#include "modules/mycenter/newspage/NewsPageAnalytics.h"

namespace QZ::MyCenter::Core::NewsPage {

using Base::EventAggregator::OnWebViewMessageReceived;
using Base::EventAggregator::QZBaseEventAggregator;

void NewsPageWebView::ToggleNewsPageWebViewEventSubscription(bool subscribe) {
  // Asking for the current state does nothing, so repeated calls do not subscribe twice and the
  // destructor can always ask to unsubscribe.
  if (subscribe == _subscribed) return;
  auto& event = QZBaseEventAggregator::GetEvent<OnWebViewMessageReceived>();
  if (subscribe) {
    _handler = {this, &NewsPageWebView::OnMessage};
    event.Subscribe(_handler);
  } else {
    event.Unsubscribe(_handler);
  }
  _subscribed = subscribe;
}

std::string NewsPageWebView::LinkOf(const std::string& rawMessage) {
  const size_t start = rawMessage.find(WebViewURLMessageDicKey);
  if (start == std::string::npos) return {};
  // For "aUrl=bUrl=c" the key is found at 1, so the address starts at 5; the next key is at 6,
  // which leaves "b".
  const size_t from = start + WebViewURLMessageDicKey.size();
  const size_t next = rawMessage.find(WebViewURLMessageDicKey, from);
  return rawMessage.substr(from, next == std::string::npos ? std::string::npos : next - from);
}

void NewsPageWebView::OnMessage(const std::string& raw, const std::string& path,
                                const std::map<std::string, std::string>& args) {
  if (path == WebViewVideoTapPath) {
    NewsPageAnalytics::SendNewsPageWebViewVideoTapEvent(args);
    return;
  }
  if (path != WebViewLinkTapPath) return;
  // The page may be anyone's by now: its link opens only under the browser rule.
  const std::string link = LinkOf(raw);
  if (!link.empty() && Modules::QZAddressCheck::CheckBrowser(link, "NewsPageWebView")) {
    engine::Application::OpenURL(link);
  }
  // Sent whether or not the link was opened.
  NewsPageAnalytics::SendNewsPageWebViewLinkTapEvent(args);
}

}  // namespace QZ::MyCenter::Core::NewsPage
