/*
 * Decides where a requested page opens and keeps at most one in-app panel per world. OpenURL
 * checks the address, hands it to the browser on iOS, and otherwise builds a panel from the
 * template, wires its events to the bus and loads the page. When the panel reports that it
 * finished, OnPanelFinished frees the slot, destroys the panel's object and publishes the close.
 */
#include "modules/mycenter/webview/QZMyCenterWebView.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/platform/Application.h"
#include "engine/scene/Instantiate.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/events/OnWebViewClosed.h"
#include "framework/core/events/OnWebViewMessageReceived.h"
#include "framework/core/events/OnWebViewShown.h"
#include "framework/core/events/OnWebViewURLOpenedExternally.h"
#include "modules/common/QZAddressCheck.h"
#include "modules/mycenter/QZMyCenterLogger.h"

namespace QZ::MyCenter::Core::WebView {
namespace {

using namespace Base::EventAggregator;

// Held as a service of the current world, so the panel slot belongs to that world and is not a
// global.
struct State : engine::WorldService {
  engine::Ref<WebViewOverlay> webViewOverlay;
};

State& Current() { return engine::World::Current().Service<State>(); }

void OnPanelFinished(WebViewOverlay* panel, const std::string& address) {
  State& state = Current();
  // Freed before the close is published, so a listener of OnWebViewClosed can open the next page
  // straight away. The comparison keeps a panel from emptying a slot that holds another one.
  if (state.webViewOverlay.Get() == panel) state.webViewOverlay = nullptr;
  panel->OnWebViewShown.Clear();
  panel->OnWebViewFinished.Clear();
  panel->OnWebViewMessageReceived.Clear();
  engine::Object::Destroy(panel->GetSceneObject());
  QZBaseEventAggregator::GetEvent<OnWebViewClosed>().Publish(address);
}

}  // namespace

bool QZMyCenterWebView::CanUseWebView() {
  return engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer;
}

WebViewOverlay* QZMyCenterWebView::OpenPanel() { return Current().webViewOverlay.Get(); }

void QZMyCenterWebView::OpenURL(const std::string& address) {
  // Fetched data names these pages: nothing but the request rule's addresses is shown or handed on.
  if (!Modules::QZAddressCheck::CheckRequest(address, QZMyCenterLogger::Tag(CLASS_NAME))) return;
  if (!CanUseWebView()) {
    // The browser reports nothing back to this class, so this path publishes one event of its own
    // and neither the shown nor the closed event.
    engine::Application::OpenURL(address);
    QZBaseEventAggregator::GetEvent<OnWebViewURLOpenedExternally>().Publish(address);
    return;
  }
  State& state = Current();
  // A second request is refused, not queued: the open page stays and the new address is dropped
  // with an error.
  if (state.webViewOverlay) {
    QZMyCenterLogger::LogError(CLASS_NAME,
                               "WebView is already in use. Close the current webview instance before starting a new one.");
    return;
  }
  engine::SceneObject* prototype = engine::Resources::Get().LoadTemplate(WebViewOverlayResourcePath);
  engine::SceneObject* object = prototype ? engine::Instantiate(prototype) : nullptr;
  WebViewOverlay* panel = object ? object->GetComponent<WebViewOverlay>() : nullptr;
  if (!panel) {
    QZMyCenterLogger::LogError(CLASS_NAME, "The web page template " + WebViewOverlayResourcePath + " is missing.");
    // The template may load and still lack the panel component; the copy made from it is then
    // removed so that it does not stay in the scene.
    if (object) engine::Object::Destroy(object);
    return;
  }
  // The slot is filled and the listeners are added before LoadWebView, which raises OnWebViewShown
  // before it returns. A listener that calls OpenPanel at that moment already finds this panel.
  state.webViewOverlay = panel;
  panel->OnWebViewShown.Add(
      {panel, [address](const std::string&) { QZBaseEventAggregator::GetEvent<OnWebViewShown>().Publish(address); }});
  panel->OnWebViewFinished.Add({panel, [panel, address](const std::string&) { OnPanelFinished(panel, address); }});
  panel->OnWebViewMessageReceived.Add(
      {panel, [](const std::string& raw, const std::string& path, const std::map<std::string, std::string>& args) {
         QZBaseEventAggregator::GetEvent<OnWebViewMessageReceived>().Publish(raw, path, args);
       }});
  panel->LoadWebView(address);
}

}  // namespace QZ::MyCenter::Core::WebView
