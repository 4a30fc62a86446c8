#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "modules/mycenter/webview/WebViewOverlay.h"

namespace QZ::MyCenter::Core::WebView {

// Opens the web pages the services ask for: one panel at a time in the app, or the device's browser
// on iOS; reports on the bus when a page shows, closes or sends a message.
class QZMyCenterWebView {
 public:
  inline static const std::string CLASS_NAME = "QZMyCenterWebView";
  inline static const std::string WebViewOverlayResourcePath = "WebViewOverlay";

  // Only addresses that pass the request rule are opened, in the app or the browser.
  static void OpenURL(const std::string& address);
  // False on iOS, where pages go to the browser.
  static bool CanUseWebView();
  // The open panel, or none.
  static WebViewOverlay* OpenPanel();
};

}  // namespace QZ::MyCenter::Core::WebView
