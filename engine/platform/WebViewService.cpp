/*
 * Holds web view reports back until a frame hook runs them, and keeps the tracked views in the
 * order of their latest Track call. Both lists hold Refs that are checked before use, so a view
 * may go away while it is listed or has reports waiting.
 */
#include "engine/platform/WebViewService.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/platform/WebView.h"

namespace engine {

WebViewService::WebViewService() {
  World& world = World::Current();
  autoFinish_ = world.Setting("webview-autofinish") == "true";
  hook_ = world.AddFrameHook(FrameHook::WebView, [this] { RunDue(); });
}

WebViewService::~WebViewService() {
  if (World* world = World::TryCurrent()) world->RemoveFrameHook(hook_);
}

void WebViewService::Track(WebView* view) {
  // Dropping the old entry first moves a view that loads again to the end and keeps it listed
  // once.
  std::erase_if(views_, [view](const Ref<WebView>& v) { return !v || v.Get() == view; });
  views_.emplace_back(view);
}

std::vector<WebView*> WebViewService::Live() {
  std::erase_if(views_, [](const Ref<WebView>& v) { return !v; });
  std::vector<WebView*> live;
  for (const auto& view : views_) live.push_back(view.Get());
  return live;
}

WebView* WebViewService::Newest() {
  auto live = Live();
  return live.empty() ? nullptr : live.back();
}

void WebViewService::Later(WebView* view, std::function<void(WebView&)> action) {
  pending_.push_back({Ref<WebView>(view), std::move(action)});
}

void WebViewService::RunDue() {
  if (pending_.empty()) return;
  std::vector<Pending> due;
  // An action that calls Later adds to the emptied list, so it runs in the next pass and cannot
  // disturb this loop.
  due.swap(pending_);
  for (Pending& p : due) {
    // A view on its way out reports nothing more, as a closed native view does.
    WebView* view = p.view.Get();
    if (!view || view->IsDestroying() || view->GetSceneObject()->IsDestroying()) continue;
    World::Current().Guard(view, "WebView", [&] { p.action(*view); });
  }
}

}  // namespace engine
