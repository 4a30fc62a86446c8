#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/Callback.h"
#include "framework/core/IQZBaseModuleProxy.h"
#include "modules/mycenter/IQZMyCenterSubService.h"
#include "modules/mycenter/QZMyCenterAboutUsSubService.h"
#include "modules/mycenter/QZMyCenterNewsPage.h"
#include "modules/mycenter/QZMyCenterSupportSubService.h"
#include "modules/mycenter/ui/QZMyCenterUI.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace QZ::MyCenter {

// The parent centre ("QZMyCenter"): the open button on the start screen, the overlay behind the
// parental lock that lists the services offered to parents, and the hub through which those
// services register and hear when the centre appears, hides and unloads. The first module the
// registry loads, so its subscriptions are in place before any service registers.
class QZMyCenter : public Base::IQZBaseModuleProxy, public std::enable_shared_from_this<QZMyCenter> {
 public:
  inline static const std::string CLASS_NAME = "QZMyCenter";
  inline static const std::string ModuleKey = "QZMyCenter";
  inline static const std::string UIResourcePath = "QZMyCenterUI";

  QZMyCenter();
  ~QZMyCenter() override;
  QZMyCenter(const QZMyCenter&) = delete;
  QZMyCenter& operator=(const QZMyCenter&) = delete;

  // The module of the current world: an unloaded stand-in until the registry's instance loads.
  static QZMyCenter& Instance();

  void LoadAndInitializeModule() override;
  std::string GetModuleKey() override { return ModuleKey; }
  bool IsModuleOnScreen() override;
  bool IsModuleInTheBackground() override { return _isInBackground; }
  bool TryMoveModuleToScreen() override;
  bool TryMoveModuleToBackground() override;

  // Each does nothing while the module is not loaded.
  void ShowMyCenter();
  void HideMyCenter();
  void ShowMyCenterInstantly();
  void HideMyCenterInstantly();
  void UnloadMyCenter();

  bool IsLoaded() const { return _moduleLoaded; }
  Core::UI::QZMyCenterUI* UI() const { return _ui.Get(); }
  QZMyCenterNewsPage& NewsPage() { return *_newsPage; }
  QZMyCenterAboutUsSubService& AboutUs() { return *_aboutUs; }
  QZMyCenterSupportSubService& Support() { return *_support; }

 private:
  void InitializeOnce();
  void SubscribeRegistrations();
  void UnsubscribeRegistrations();
  bool LoadUI();
  void SendOnModuleOnScreenEvent();
  bool TryToggleFullScreenOverlay(bool enable);
  void HandleServiceTriggered(const std::string& serviceID, bool serviceEnabled);
  void OnBackendDataReceived(const std::string& json);
  void ToggleNewsPage(bool show, bool instantly);

  void OnPrimaryServiceInitialized(const std::string& id, int order, engine::Button* button);
  void OnSecondaryServiceInitialized(const std::string& id, int order, engine::RectTransform* content,
                                     const std::function<void()>& onClick);
  void OnCustomSecondaryServiceInitialized(const std::string& id, int order, engine::Button* button);
  void OnServiceRemovalRequested(const std::string& id);

  engine::Ref<Core::UI::QZMyCenterUI> _ui;
  std::unique_ptr<QZMyCenterNewsPage> _newsPage;
  std::unique_ptr<QZMyCenterAboutUsSubService> _aboutUs;
  std::unique_ptr<QZMyCenterSupportSubService> _support;
  std::vector<IQZMyCenterSubService*> _subServices;
  bool _isInitialized = false;
  bool _moduleLoaded = false;
  bool _isInBackground = false;

  // Kept to take them off the bus again.
  Base::Callback<std::string> _dataHandler, _openedHandler, _closedHandler, _webViewHandler;
  Base::Callback<std::string, int, engine::Button*> _primaryHandler, _customSecondaryHandler;
  Base::Callback<std::string, int, engine::RectTransform*, std::function<void()>> _secondaryHandler;
  Base::Callback<std::string> _removalHandler;
  Base::Callback<> _onScreenPublisher;
};

}  // namespace QZ::MyCenter
