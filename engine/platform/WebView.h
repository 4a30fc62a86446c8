#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/platform/WebViewMessage.h"

namespace engine {

// An in-app web view on a scene object. It loads addresses, shows and hides without
// animation, carries a toolbar with a close button and a loading spinner, reports page
// starts, finishes and errors, and turns navigations to its own schemes into messages.
// The toolbar's close button and the Android back key ask OnShouldClose first. Pages load
// nowhere in a headless run: a load reports its start in the next frame, and then the page
// finishes or fails when a driver says so (or on its own, one frame later, when the world
// setting "webview-autofinish" is "true"). Like a device's, every report arrives on the main
// thread at the start of a later frame, never inside the call that caused it.
class WebView : public Component {
  ENGINE_TYPE(WebView, Component)
 public:
  static constexpr const char* kDefaultScheme = "farmwebview";

  bool IsBehaviour() const override { return false; }

  // Characters that may not stand in an address are escaped unless `skipEncoding`.
  void Load(const std::string& url, bool skipEncoding = false);
  void Reload();
  void Stop();
  void Show();
  void Hide();
  bool Visible() const { return visible_; }
  bool IsLoading() const { return loading_; }
  const std::string& Url() const { return url_; }
  // Every address loaded, by the game or by the page, in order.
  const std::vector<std::string>& History() const { return history_; }

  void SetShowToolbar(bool show, bool onTop = true, bool adjustInset = true);
  bool ToolbarShown() const { return toolbarShown_; }
  bool ToolbarOnTop() const { return toolbarOnTop_; }
  bool ToolbarAdjustsInset() const { return toolbarAdjustsInset_; }
  void SetToolbarDoneButtonText(std::string text) { doneButtonText_ = std::move(text); }
  const std::string& ToolbarDoneButtonText() const { return doneButtonText_; }
  void SetShowSpinnerWhileLoading(bool show) { showSpinner_ = show; }
  bool ShowSpinnerWhileLoading() const { return showSpinner_; }
  void SetSpinnerText(std::string text) { spinnerText_ = std::move(text); }
  const std::string& SpinnerText() const { return spinnerText_; }
  // The spinner is on screen while a shown page loads.
  bool SpinnerVisible() const { return visible_ && loading_ && showSpinner_; }
  void SetBouncesEnabled(bool enabled) { bounces_ = enabled; }
  bool BouncesEnabled() const { return bounces_; }
  // Where the page is laid out, in screen points.
  void SetFrame(const Rect& frame) { frame_ = frame; }
  const Rect& Frame() const { return frame_; }

  void AddUrlScheme(const std::string& scheme);
  void RemoveUrlScheme(const std::string& scheme);
  const std::vector<std::string>& Schemes() const { return schemes_; }

  Event<std::string> OnPageStarted;             // address
  Event<int, std::string> OnPageFinished;       // status code, address
  Event<int, std::string> OnPageErrorReceived;  // status code, address
  Event<WebViewMessage> OnMessageReceived;
  // Asked before the toolbar's close button or the back key closes the view; none lets it close.
  std::function<bool(WebView&)> OnShouldClose;

  // What the page and the person do, reported in the next frame; drivers call these.
  // The page goes to `url`: a message for one of the schemes, else a new page.
  void Navigate(const std::string& url);
  // The current page finishes or fails; nothing when no page is loading by then.
  void FinishPage(int statusCode = 200);
  void FailPage(int statusCode);
  // The toolbar's close button (while the toolbar shows) or the back key (while the view
  // shows); the view hides and stops when OnShouldClose allows it.
  void PressCloseButton();
  void PressBackKey();

 private:
  void StartPage(const std::string& url, bool reportNow);
  void Later(std::function<void(WebView&)> action);
  void Route(const std::string& url);
  void EndPage(int statusCode, bool failed);
  void TryClose();
  bool IsOwnScheme(const std::string& scheme) const;
  static std::string Encode(const std::string& url);

  bool visible_ = false;
  bool loading_ = false;
  int loadSerial_ = 0;  // drops page reports of a load that was replaced or stopped
  std::string url_;
  std::vector<std::string> history_;
  bool toolbarShown_ = false;
  bool toolbarOnTop_ = true;
  bool toolbarAdjustsInset_ = true;
  std::string doneButtonText_ = "Done";
  bool showSpinner_ = false;
  std::string spinnerText_ = "Loading...";
  bool bounces_ = true;
  Rect frame_;
  std::vector<std::string> schemes_ = {kDefaultScheme};
};

}  // namespace engine
