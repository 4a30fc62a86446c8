/*
 * Models a web view's loads, messages and closing as state plus events. Calls from outside queue
 * their reports through Later, which hands them to WebViewService, while Route already runs inside
 * such an action and reports at once. StartPage gives each load a new loadSerial_, and its delayed
 * reports compare serials, so a newer load or a Stop makes the older ones lapse.
 */
#include "engine/platform/WebView.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/net/UrlEscape.h"
#include "engine/platform/WebViewService.h"

namespace engine {
namespace {

WebViewService& Service() { return World::Current().Service<WebViewService>(); }

// Needs two hex digits after the percent sign, so a text ending in "%4" has no escape there. The
// casts matter because isxdigit is undefined for negative char values.
bool IsEscape(const std::string& text, size_t at) {
  return at + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[at + 1])) &&
         std::isxdigit(static_cast<unsigned char>(text[at + 2]));
}

}  // namespace

std::string WebView::Encode(const std::string& url) {
  // Escapes already in the address stay as they are.
  std::string encoded;
  for (size_t i = 0; i < url.size(); ++i) {
    // "%20" is copied whole and skipped over, so it does not become "%2520"; a percent sign
    // without two hex digits is escaped like any other character.
    if (url[i] == '%' && IsEscape(url, i)) {
      encoded.append(url, i, 3);
      i += 2;
      continue;
    }
    encoded += UrlEscape::EscapeUri(std::string_view(&url[i], 1));
  }
  return encoded;
}

void WebView::Load(const std::string& url, bool skipEncoding) {
  const std::string address = skipEncoding ? url : Encode(url);
  std::optional<WebViewMessage> message = WebViewMessage::Parse(address);
  // An address with a registered scheme is a message, not a page: url_, the history and a running
  // load stay untouched.
  if (message && IsOwnScheme(message->scheme)) {
    Later([message = std::move(*message)](WebView& view) { view.OnMessageReceived.Raise(message); });
    return;
  }
  StartPage(address, false);
}

void WebView::Reload() {
  // Uses the stored address without encoding it again, and adds a further history entry for it.
  if (!url_.empty()) StartPage(url_, false);
}

void WebView::Stop() {
  loading_ = false;
  // Makes the reports that StartPage has already queued lapse; clearing loading_ does the same for
  // a queued FinishPage or FailPage.
  ++loadSerial_;
}

void WebView::Show() { visible_ = true; }
void WebView::Hide() { visible_ = false; }

void WebView::SetShowToolbar(bool show, bool onTop, bool adjustInset) {
  toolbarShown_ = show;
  toolbarOnTop_ = onTop;
  toolbarAdjustsInset_ = adjustInset;
}

void WebView::AddUrlScheme(const std::string& scheme) {
  // Keeps the list free of empty and repeated schemes; the comparison is case-sensitive.
  if (scheme.empty() || IsOwnScheme(scheme)) return;
  schemes_.push_back(scheme);
}

void WebView::RemoveUrlScheme(const std::string& scheme) { std::erase(schemes_, scheme); }

bool WebView::IsOwnScheme(const std::string& scheme) const {
  return std::find(schemes_.begin(), schemes_.end(), scheme) != schemes_.end();
}

// The page itself navigates, already in a frame's delivery: everything reports at once.
void WebView::Route(const std::string& url) {
  std::optional<WebViewMessage> message = WebViewMessage::Parse(url);
  if (message && IsOwnScheme(message->scheme)) {
    OnMessageReceived.Raise(*message);
    return;
  }
  StartPage(url, true);
}

void WebView::StartPage(const std::string& url, bool reportNow) {
  url_ = url;
  history_.push_back(url);
  loading_ = true;
  // If two loads start before delivery, with serials 1 and 2, both reports find 2 and only the
  // second raises OnPageStarted.
  const int serial = ++loadSerial_;
  Service().Track(this);
  auto report = [serial, url](WebView& view) {
    if (view.loadSerial_ != serial) return;
    view.OnPageStarted.Raise(url);
    // Without automatic finishing the page stays loading until FinishPage, FailPage or Stop ends
    // it, or a new load replaces it.
    if (!Service().AutoFinish()) return;
    // Queued only after OnPageStarted has been raised; the serial is checked again because a
    // listener may have stopped the page or loaded another.
    view.Later([serial](WebView& again) {
      if (again.loadSerial_ == serial) again.EndPage(200, false);
    });
  };
  if (reportNow) report(*this);
  else Later(std::move(report));
}

void WebView::Later(std::function<void(WebView&)> action) { Service().Later(this, std::move(action)); }

void WebView::Navigate(const std::string& url) {
  Later([url](WebView& view) { view.Route(url); });
}

void WebView::FinishPage(int statusCode) {
  Later([statusCode](WebView& view) { view.EndPage(statusCode, false); });
}

void WebView::FailPage(int statusCode) {
  Later([statusCode](WebView& view) { view.EndPage(statusCode, true); });
}

void WebView::EndPage(int statusCode, bool failed) {
  // Lets a load end only once: a second FinishPage, or one after Stop, raises nothing.
  if (!loading_) return;
  // Cleared before the event, so a listener that starts a new load does not have its loading_
  // overwritten.
  loading_ = false;
  if (failed) OnPageErrorReceived.Raise(statusCode, url_);
  else OnPageFinished.Raise(statusCode, url_);
}

void WebView::PressCloseButton() {
  // Visibility is tested when the action runs, so a view hidden in the meantime ignores the press.
  Later([](WebView& view) {
    if (view.visible_ && view.toolbarShown_) view.TryClose();
  });
}

void WebView::PressBackKey() {
  Later([](WebView& view) {
    if (view.visible_) view.TryClose();
  });
}

void WebView::TryClose() {
  // The hook is outside code that may end this view's life, so `self` is tested after it and
  // before members are touched again.
  Ref<WebView> self(this);
  bool mayClose = true;
  if (OnShouldClose) {
    auto hook = OnShouldClose;  // the hook may replace itself
    mayClose = hook(*this);
  }
  if (!self || !mayClose) return;
  Hide();
  // Closing also ends a running load, so no finished event follows for it.
  Stop();
}

}  // namespace engine
