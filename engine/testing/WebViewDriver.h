#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/WebView.h"

namespace engine {

// Plays the page and the person at a web view: the page finishes, fails, navigates or sends
// a message; the person presses the toolbar's close button or the back key. Each report
// reaches the game in the next frame, as on a device. Without a view given it drives the
// live web view that loaded most recently; each call is false when there is none.
class WebViewDriver {
 public:
  explicit WebViewDriver(WebView* view = nullptr) : view_(view), fixed_(view != nullptr) {}

  WebView* View() const;

  bool FinishPage(int statusCode = 200);
  bool FailPage(int statusCode);
  // The page navigates to "scheme://path?args" of the view's scheme.
  bool SendMessage(const std::string& rawMessage) { return Navigate(rawMessage); }
  bool Navigate(const std::string& url);
  bool PressCloseButton();
  bool PressBackKey();

 private:
  Ref<WebView> view_;
  bool fixed_;
};

}  // namespace engine
