/*
 * Runs one web page on the object's web view and turns the view's callbacks into the panel's own
 * events. LoadWebView connects the handlers, dresses the view and loads the address. Messages then
 * pass through OnMessageReceived, which handles the close path itself and forwards the rest only
 * from the origin first opened. Both the toolbar's close and the close message end in
 * CloseAndDestroyWebView, which reports the finish once.
 */
#include "modules/mycenter/webview/WebViewOverlay.h"

#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "framework/language/QZBaseLanguageManager.h"
#include "framework/logging/QZLogger.h"
#include "modules/mycenter/core/QZMyCenterCoreUtils.h"

namespace QZ::MyCenter::Core::WebView {
namespace {

const std::string ModuleKey = "QZMyCenter";

void LogPage(const std::string& message) { QZLogger::Log(WebViewOverlay::CLASS_NAME, message); }

// The English text itself serves as the lookup key within the module's texts.
std::string Translate(const std::string& english) {
  return Base::Language::QZBaseLanguageManager::Instance().GetModuleLocalizedText(ModuleKey, english);
}

}  // namespace

void WebViewOverlay::LoadWebView(const std::string& address) {
  engine::WebView* view = GetSceneObject()->GetComponent<engine::WebView>();
  if (!view) view = GetSceneObject()->AddComponent<engine::WebView>();
  _webView = view;
  // Connections of an earlier load are dropped first, otherwise each page event would be handled
  // twice.
  _webViewHandlers.clear();
  _webViewHandlers.push_back(view->OnPageStarted.Connect(this, [this](std::string url) { OnPageStarted(url); }));
  _webViewHandlers.push_back(
      view->OnPageFinished.Connect(this, [this](int code, std::string url) { OnPageFinished(code, url); }));
  _webViewHandlers.push_back(
      view->OnPageErrorReceived.Connect(this, [this](int code, std::string url) { OnPageErrorReceived(code, url); }));
  _webViewHandlers.push_back(
      view->OnMessageReceived.Connect(this, [this](engine::WebViewMessage message) { OnMessageReceived(message); }));
  // Asked when the view wants to close. If the panel is already gone the view may close freely;
  // otherwise the panel finishes first and then agrees.
  view->OnShouldClose = [self = engine::Ref<WebViewOverlay>(this)](engine::WebView&) {
    return !self || self->CloseAndDestroyWebView();
  };

  QZMyCenterCoreUtils::IgnoreSafeAreaHeightForRect(_webPageRect.Get(), 0, 0);
  view->SetShowToolbar(true, true, true);
  view->SetShowSpinnerWhileLoading(true);
  view->SetBouncesEnabled(true);
  view->SetToolbarDoneButtonText(Translate(DoneTextEnglishValue));
  view->SetSpinnerText(Translate(LoadingTextEnglishValue));

  // Keeps the panel's object through a scene change, so an open page is not torn down with the
  // scene.
  engine::World::Current().DontDestroyOnLoad(GetSceneObject());
  view->Show();
  _initialURL = address;
  // Stored before the load starts, because messages from the page are checked against it.
  _initialOrigin = QZMyCenterCoreUtils::OriginOf(address);
  view->Load(address);
  // Raised as soon as the load has been requested, without waiting for the page to finish; a page
  // that later fails has still been reported as shown.
  OnWebViewShown.Invoke(_initialURL);
}

void WebViewOverlay::OnPageStarted(const std::string& address) {
  // Queries are cut from the logged addresses, as they can carry parameters that do not belong in
  // a log.
  LogPage("Started Received status code: for url: " + QZMyCenterCoreUtils::WithoutQuery(address));
}

void WebViewOverlay::OnPageFinished(int statusCode, const std::string& address) {
  LogPage("Received status code: " + std::to_string(statusCode) +
          " for url: " + QZMyCenterCoreUtils::WithoutQuery(address));
}

void WebViewOverlay::OnPageErrorReceived(int statusCode, const std::string& address) {
  // The toolbar's close button stays, so the parent can always leave.
  LogPage("Error Received Received status code: " + std::to_string(statusCode) +
          " for url: " + QZMyCenterCoreUtils::WithoutQuery(address));
}

// Compares the view's present address, not the one first loaded, so a page reached by a link is
// judged by its own origin. An empty initial origin matches nothing; without that test, two
// addresses that both lack an origin would count as equal.
bool WebViewOverlay::IsOnInitialOrigin() const {
  engine::WebView* view = _webView.Get();
  return view && !_initialOrigin.empty() && QZMyCenterCoreUtils::OriginOf(view->Url()) == _initialOrigin;
}

void WebViewOverlay::OnMessageReceived(const engine::WebViewMessage& message) {
  if (message.path == ClosePath) {
    // Leaving is always allowed, whatever page sends it; the close itself is not passed on.
    if (engine::WebView* view = _webView.Get()) {
      view->Hide();
      view->Stop();
    }
    CloseAndDestroyWebView();
    return;
  }
  // Only the pages the panel was opened for may talk to the app; a page it navigated on to may not.
  if (!IsOnInitialOrigin()) {
    QZLogger::LogWarning(CLASS_NAME, "A message from a page of another origin was ignored: " + message.path);
    return;
  }
  if (OnWebViewMessageReceived.Empty()) return;
  OnWebViewMessageReceived.Invoke(message.rawMessage, message.path, message.args);
}

// Can be reached from the toolbar and from the close message. The flag is set before the listeners
// run and is not set back here, so a repeated or nested call returns true without a second finish
// report.
bool WebViewOverlay::CloseAndDestroyWebView() {
  if (_closed) return true;
  _closed = true;
  _webViewHandlers.clear();
  if (engine::WebView* view = _webView.Get()) view->OnShouldClose = nullptr;
  // The listener added by QZMyCenterWebView destroys this panel's object, so no member is used
  // after this call.
  OnWebViewFinished.Invoke(_initialURL);
  return true;
}

}  // namespace QZ::MyCenter::Core::WebView
