#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedConnection.h"
#include "engine/platform/WebView.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Action.h"

namespace QZ::MyCenter::Core::WebView {

// The full-screen web page panel of the template "WebViewOverlay", on the object's in-app web view:
// a toolbar with a close button, a spinner while loading, and the page's messages passed on.
class WebViewOverlay : public engine::Component {
  ENGINE_TYPE(WebViewOverlay, engine::Component)

 public:
  inline static const std::string CLASS_NAME = "WebViewOverlay";
  inline static const std::string DoneTextEnglishValue = "Done";
  inline static const std::string LoadingTextEnglishValue = "Loading...";
  inline static const std::string ClosePath = "home";
  inline static const std::string CloseWebViewRawMessage = std::string(engine::WebView::kDefaultScheme) + "://home";

  engine::Ref<engine::RectTransform> _webPageRect;

  static void Reflect(engine::Fields<WebViewOverlay>& f) { f.Add("_webPageRect", &WebViewOverlay::_webPageRect); }

  bool IsBehaviour() const override { return false; }

  // Sets the panel up, shows it and loads the address.
  void LoadWebView(const std::string& address);
  // Tears the panel's handlers down and tells its listeners it finished; true lets the view close.
  bool CloseAndDestroyWebView();

  const std::string& InitialURL() const { return _initialURL; }
  engine::WebView* View() const { return _webView.Get(); }

  Base::Action<std::string> OnWebViewShown;
  Base::Action<std::string> OnWebViewFinished;
  Base::Action<std::string, std::string, std::map<std::string, std::string>> OnWebViewMessageReceived;

 private:
  void OnPageStarted(const std::string& address);
  void OnPageFinished(int statusCode, const std::string& address);
  void OnPageErrorReceived(int statusCode, const std::string& address);
  void OnMessageReceived(const engine::WebViewMessage& message);
  bool IsOnInitialOrigin() const;

  engine::Ref<engine::WebView> _webView;
  std::vector<engine::ScopedConnection> _webViewHandlers;
  std::string _initialURL;
  std::string _initialOrigin;
  bool _closed = false;
};

}  // namespace QZ::MyCenter::Core::WebView
