#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/loop/World.h"

namespace engine {

class WebView;

// The web views of the run that have loaded a page, and their reports waiting for the next
// frame.
class WebViewService : public WorldService {
 public:
  WebViewService();
  ~WebViewService() override;

  void Track(WebView* view);
  // Live web views, the most recently loaded last.
  std::vector<WebView*> Live();
  WebView* Newest();

  // Runs `action` on `view` at the start of the next frame, unless the view is gone.
  void Later(WebView* view, std::function<void(WebView&)> action);
  bool AutoFinish() const { return autoFinish_; }

 private:
  void RunDue();

  struct Pending {
    Ref<WebView> view;
    std::function<void(WebView&)> action;
  };
  std::vector<Ref<WebView>> views_;
  std::vector<Pending> pending_;
  bool autoFinish_ = false;
  int hook_ = 0;
};

}  // namespace engine
