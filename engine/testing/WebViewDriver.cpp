/*
 * Passes each page or user action to one web view and answers whether there was a view to take it,
 * not how the action turned out.
 */
#include "engine/testing/WebViewDriver.h"

#include "engine/platform/WebViewService.h"

namespace engine {

WebView* WebViewDriver::View() const {
  // A driver built for one view never falls back to the newest, even when its reference yields
  // null.
  if (fixed_) return view_.Get();
  return World::Current().Service<WebViewService>().Newest();
}

bool WebViewDriver::FinishPage(int statusCode) {
  WebView* view = View();
  if (view) view->FinishPage(statusCode);
  return view != nullptr;
}

bool WebViewDriver::FailPage(int statusCode) {
  WebView* view = View();
  if (view) view->FailPage(statusCode);
  return view != nullptr;
}

bool WebViewDriver::Navigate(const std::string& url) {
  WebView* view = View();
  if (view) view->Navigate(url);
  return view != nullptr;
}

bool WebViewDriver::PressCloseButton() {
  WebView* view = View();
  if (view) view->PressCloseButton();
  return view != nullptr;
}

bool WebViewDriver::PressBackKey() {
  WebView* view = View();
  if (view) view->PressBackKey();
  return view != nullptr;
}

}  // namespace engine
