#pragma once
#include <map>
#include <string>

#include "framework/core/Callback.h"

namespace QZ::MyCenter::Core::NewsPage {

// The news page's messages from its web page: video taps are counted, store links open in the
// device's browser.
class NewsPageWebView {
 public:
  inline static const std::string WebViewVideoTapPath = "NewsPageVideoTap";
  inline static const std::string WebViewLinkTapPath = "NewsPageLinkTap";
  inline static const std::string WebViewBuyMessageDicKey = "url";
  inline static const std::string WebViewURLMessageDicKey = "Url=";

  ~NewsPageWebView() { ToggleNewsPageWebViewEventSubscription(false); }

  void ToggleNewsPageWebViewEventSubscription(bool subscribe);
  // The address a link message carries: what follows the first "Url=", up to a second one; empty
  // without one.
  static std::string LinkOf(const std::string& rawMessage);

 private:
  void OnMessage(const std::string& raw, const std::string& path, const std::map<std::string, std::string>& args);

  Base::Callback<std::string, std::string, std::map<std::string, std::string>> _handler;
  bool _subscribed = false;
};

}  // namespace QZ::MyCenter::Core::NewsPage
